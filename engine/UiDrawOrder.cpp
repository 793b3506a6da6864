/*
 * Builds the back-to-front list of screen widgets. Collect first gathers the canvases that draw on
 * their own and sorts them, then walks each one's subtree and emits an item per visible graphic.
 * Opacity, ray blocking and clipping travel down that walk by value in Inherited, so one sibling's
 * state never reaches another. The item methods test points against the stored corners and clip.
 */
#include "engine/UiDrawOrder.hpp"

#include <algorithm>

#include "engine/Canvas.hpp"
#include "engine/Graphic.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// What an object passes down to the widgets below it.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

std::array<glm::vec2, 4> ScreenCorners(const UiRect& rect) {
    const auto world = rect.GetWorldCorners();
    return {glm::vec2(world[0]), glm::vec2(world[1]), glm::vec2(world[2]), glm::vec2(world[3])};
}

Rect Bounds(const std::array<glm::vec2, 4>& corners) {
    // Starts from a real corner, so the result is right for negative coordinates too; a rotated
    // quad yields its enclosing upright box.
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    // Taking the maximum with `lo` keeps the size from going negative: x ranges 0..10 and 20..30
    // give lo 20 and hi 20, so width 0.
    const glm::vec2 lo = glm::max(a.min(), b.min()), hi = glm::max(lo, glm::min(a.max(), b.max()));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The groups and the scroll view on one object change what its subtree inherits.
Inherited Apply(Inherited state, const SceneObject& object) {
    if (const auto* group = object.GetComponent<OpacityGroup>(); group && group->enabled()) {
        // Nested groups multiply, 0.5 within 0.5 giving 0.25; a group that ignores its parents
        // starts afresh from its own alpha. The clip is not reset by this.
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        state.blocksRaycasts = (group->ignoreParentGroups || state.blocksRaycasts) && group->blocksRaycasts;
    }
    if (const auto* scroll = object.GetComponent<ScrollArea>(); scroll && scroll->enabled()) {
        const UiRect* view = scroll->viewport ? scroll->viewport.get() : object.rect();
        if (view) {
            const Rect bounds = Bounds(ScreenCorners(*view));
            // Nested scroll views narrow the clip to the area they share.
            state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
        }
    }
    return state;
}

// A canvas drawn by itself: a root one, or a nested one that overrides the sorting.
bool DrawsOnItsOwn(const Canvas& canvas) {
    return canvas.isActiveAndEnabled() && canvas.renderMode != RenderMode::WorldSpace &&
           (canvas.isRootCanvas() || canvas.overrideSorting);
}

void FindCanvases(const SceneObject& object, std::vector<const Canvas*>& found) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.activeInHierarchy()) return;
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && DrawsOnItsOwn(*canvas)) found.push_back(canvas);
    for (const auto& child : object.children()) FindCanvases(*child, found);
}

// What the ancestors of a nested canvas pass down to it.
Inherited InheritedAt(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = object.parent(); o; o = o->parent()) chain.push_back(o);
    Inherited state;
    // Applied from the root down, since a group that ignores its parents must discard what came
    // before it. The object itself is left out because CollectWidgets applies it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(state, **it);
    return state;
}

void CollectWidgets(const SceneObject& object, const Canvas& canvas, Inherited state, std::vector<UiDrawItem>& items) {
    if (!object.activeInHierarchy()) return;
    // Such a canvas has its own place in the sorted list, and walking it here would emit its
    // widgets twice. The check against `canvas` lets the walk enter its own starting object.
    if (const auto* nested = object.GetComponent<Canvas>(); nested && nested != &canvas && DrawsOnItsOwn(*nested))
        return;
    // Comes before the graphic is emitted, so a group or scroll view also affects the graphic on
    // its own object.
    state = Apply(state, object);
    const UiRect* rect = object.rect();
    if (const auto* graphic = object.GetComponent<Graphic>(); graphic && rect && graphic->isActiveAndEnabled()) {
        UiDrawItem item{graphic,
                        ScreenCorners(*rect),
                        state.alpha,
                        state.clip,
                        graphic->raycastTarget && state.blocksRaycasts,
                        rect->lossyScale().x};
        items.push_back(item);
    }
    // Children follow their parent in the list and so draw over it.
    for (const auto& child : object.children()) CollectWidgets(*child, canvas, state, items);
}

// Whether `p` lies inside the convex quad (either winding).
bool InQuad(const std::array<glm::vec2, 4>& q, glm::vec2 p) {
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = q[i], b = q[(i + 1) % 4];
        // The sign tells which side of the edge `p` is on. In the unit square, (2, 0.5) gives -2
        // for the left edge and +1 for the right, so it is outside; a point on an edge gives 0 and
        // counts as inside.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        positive |= cross > 0;
        negative |= cross < 0;
    }
    return !(positive && negative);
}

}  // namespace

Rect UiDrawItem::bounds() const { return Bounds(corners); }

bool UiDrawItem::Contains(glm::vec2 point) const {
    // The bounds test matters for a quad collapsed to a point: each cross product is then 0 and
    // InQuad alone would accept any point.
    return (!clip || clip->Contains(point)) && bounds().Contains(point) && InQuad(corners, point);
}

std::vector<UiDrawItem> UiDrawOrder::Collect() {
    std::vector<const Canvas*> canvases;
    if (!World::Exists()) return {};
    World::Get().scenes().ForEachRoot([&](SceneObject& root) { FindCanvases(root, canvases); });
    // Stable, so canvases with equal sorting order keep the order the tree walk found them in,
    // outer before nested.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiDrawItem> items;
    for (const Canvas* canvas : canvases)
        CollectWidgets(canvas->gameObject(), *canvas, InheritedAt(canvas->gameObject()), items);
    return items;
}

}  // namespace engine
