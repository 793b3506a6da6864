/*
 * Moves a highlighted focus between clickable widgets with the gamepad's D-pad and clicks the
 * focused one with A. Update first drops a focus that can no longer be reached, then handles the
 * D-pad, then A, so a click in the same frame goes to the newly focused widget. Candidates are
 * gathered afresh from the scenes for each move. The focused object and its mark live in the
 * context and change together in MarkFocus.
 */
#include "engine/MenuFocus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Context.hpp"
#include "engine/Gamepad.hpp"
#include "engine/Graphic.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Selectable.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "engine/SceneRegistry.hpp"

namespace engine {
namespace {

constexpr const char* kMarkName = "FocusMark";

struct MenuFocusState {
    Ref<SceneObject> focused, mark;
};

MenuFocusState& CurrentFocus() { return Context::Of<MenuFocusState>(); }

// Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (100, 200) and (300,
// 260) give (200, 230). The object must have a rect, which Pressable checks first.
glm::vec2 FocusCentre(const SceneObject& object) {
    const auto corners = object.rect()->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
}

// A menu item: it shows (a graphic that is not see-through), takes clicks, and is no
// full-screen catcher (a panel's blocker).
bool Pressable(const SceneObject& object) {
    if (!object.rect()) return false;
    bool shows = false, clicks = false;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        // One enabled Selectable that is not interactable rules the whole object out, whatever its
        // other components offer.
        if (const auto* selectable = dynamic_cast<const Selectable*>(c.get()); selectable && !selectable->IsInteractable())
            return false;
        // Showing and taking clicks may come from different components, such as an Image beside a
        // button.
        if (const auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->color.a > 0) shows = true;
        if (dynamic_cast<const IPointerClickHandler*>(c.get())) clicks = true;
    }
    const auto corners = object.rect()->GetWorldCorners();
    // Both sides must reach the screen's size, so a full-width but lower bar still counts as an
    // item.
    const bool coversScreen = corners[2].x - corners[0].x >= static_cast<float>(Screen::width()) &&
                              corners[2].y - corners[0].y >= static_cast<float>(Screen::height());
    return shows && clicks && !coversScreen;
}

// Pressable and not covered: the hit test at its centre lands on it or inside it.
bool Reachable(const SceneObject& object) {
    if (!Pressable(object)) return false;
    // The hit may be a child, such as a label on a button, so the walk goes up through its
    // parents. A hit on something outside the object's subtree means it is covered.
    for (SceneObject* o = UiRaycaster::Raycast(FocusCentre(object)); o; o = o->parent())
        if (o == &object) return true;
    return false;
}

std::vector<SceneObject*> Reachables() {
    std::vector<SceneObject*> found;
    World::Get().scenes().ForEachRoot([&](SceneObject& root) {
        for (Graphic* graphic : root.GetComponentsInChildren<Graphic>()) {
            SceneObject* object = &graphic->gameObject();
            // An object with several graphics turns up once for each. The search comes first, so
            // one already found is not hit-tested again.
            if (std::ranges::find(found, object) == found.end() && Reachable(*object)) found.push_back(object);
        }
    });
    return found;
}

// The widget nearest `from` in `direction`, a step across it costing twice one along it.
SceneObject* Nearest(const SceneObject& from, glm::vec2 direction) {
    SceneObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    const glm::vec2 origin = FocusCentre(from);
    for (SceneObject* candidate : Reachables()) {
        const glm::vec2 d = FocusCentre(*candidate) - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        // A candidate must lie more than half a unit ahead, which leaves out widgets level with
        // the origin or behind it.
        if (candidate == &from || along <= 0.5f) continue;
        // Going right, an offset of (100, 10) scores 100 + 2 * 10 = 120 and one of (60, 40) scores
        // 60 + 2 * 40 = 140, so the farther but better aligned widget wins.
        const float score = along + 2 * std::abs(d.x * direction.y - d.y * direction.x);
        if (score < bestScore) bestScore = score, best = candidate;
    }
    return best;
}

// The largest y is the top. Heights within half a unit count as one row, where the smaller x wins:
// (100, 500.3) replaces (300, 500).
SceneObject* TopLeft() {
    SceneObject* best = nullptr;
    for (SceneObject* candidate : Reachables()) {
        const glm::vec2 c = FocusCentre(*candidate);
        if (!best || c.y > FocusCentre(*best).y + 0.5f ||
            (std::abs(c.y - FocusCentre(*best).y) <= 0.5f && c.x < FocusCentre(*best).x))
            best = candidate;
    }
    return best;
}

void MarkFocus(MenuFocusState& s, SceneObject* target) {
    // The old mark goes before the new one is made, so at most one is kept. A null target just
    // clears the focus.
    if (SceneObject* old = s.mark.get()) SceneObject::Destroy(old);
    s.focused = target;
    s.mark = nullptr;
    if (!target) return;
    SceneObject* mark = SceneObject::CreateUI(kMarkName, target->rect());
    mark->rect()->anchorMin = {0, 0};
    mark->rect()->anchorMax = {1, 1};
    mark->rect()->sizeDelta = {12, 12};
    auto* tint = mark->AddComponent<Image>();
    tint->color = {1, 0.85f, 0.1f, 0.45f};
    // Raycasts pass the tint by, so the hit test still meets the widget it marks. With no click
    // handler added, the mark is not a menu item itself.
    tint->raycastTarget = false;
    s.mark = mark;
}

// Gives one direction a frame, with y pointing up. When several buttons go down together, the
// first in this order wins, so there are no diagonal moves.
std::optional<glm::vec2> DpadPressed() {
    const auto pressed = [](GamepadButton b) { return Input::GetKeyDown(Gamepad::KeyFor(b)); };
    if (pressed(GamepadButton::DpadUp)) return glm::vec2{0, 1};
    if (pressed(GamepadButton::DpadDown)) return glm::vec2{0, -1};
    if (pressed(GamepadButton::DpadLeft)) return glm::vec2{-1, 0};
    if (pressed(GamepadButton::DpadRight)) return glm::vec2{1, 0};
    return std::nullopt;
}

}  // namespace

SceneObject* MenuFocus::focused() { return CurrentFocus().focused.get(); }

void MenuFocus::Update() {
    auto& s = CurrentFocus();
    SceneObject* current = s.focused.get();
    // A focused widget that went away, or got covered, takes its mark with it.
    if (current && !(current->activeInHierarchy() && Reachable(*current))) MarkFocus(s, current = nullptr);
    if (const auto direction = DpadPressed()) {
        // Without a focus, any direction only brings it up at the top left. If nothing lies that
        // way, Nearest gives null and the focus stays where it is.
        SceneObject* next = current ? Nearest(*current, *direction) : TopLeft();
        if (next && next != current) MarkFocus(s, current = next);
    }
    if (current && Input::GetKeyDown(Gamepad::KeyFor(GamepadButton::A))) Input::Click(current, FocusCentre(*current));
}

}  // namespace engine
