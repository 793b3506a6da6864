/*
 * Scrolls by moving the content rectangle inside the view, and keeps an optional vertical
 * scrollbar in step. No scroll position is stored: it is worked out from where the content lies,
 * and SetAxis turns a wanted position back into a shift of the content. LateUpdate first applies a
 * moved bar to the content, then writes the content's position back to the bar, and that order is
 * what lets a drag through.
 */
#include "engine/ScrollArea.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Scrollbar.hpp"

namespace engine {

const UiRect* ScrollArea::View() const {
    if (const UiRect* view = viewport.get()) return view;
    return gameObject().rect();
}

// Content and view are both in the view's space: the content is placed by its pivot's
// local position and scaled by its own scale.
Rect ScrollArea::ContentInView() const {
    // Callers must have checked that content is set.
    const UiRect* c = content.get();
    const glm::vec2 pivot(c->localPosition());
    const glm::vec2 scale(c->localScale());
    const Rect local = c->rect();
    return {pivot.x + local.x * scale.x, pivot.y + local.y * scale.y, local.width * scale.x, local.height * scale.y};
}

glm::vec2 ScrollArea::normalizedPosition() const {
    const UiRect* view = View();
    if (!content || !view) return {0, 0};
    const Rect c = ContentInView();
    const Rect v = view->rect();
    glm::vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = c.size()[axis] - v.size()[axis];
        const float beyond = v.min()[axis] - c.min()[axis];
        // A view from 0 to 100 over content from -75 to 325 hides 300 and lies 75 in, so it reads
        // 0.25. The result is not clamped, so content moved past an edge reads below 0 or above 1.
        result[axis] = hidden <= 0 ? (beyond > 0 ? 1.0f : 0.0f) : beyond / hidden;
    }
    return result;
}

void ScrollArea::set_normalizedPosition(glm::vec2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollArea::SetAxis(int axis, float value) {
    const UiRect* view = View();
    UiRect* c = content.get();
    // NaN is refused because clamp would let it through and it would spoil the content's position.
    if (!c || !view || std::isnan(value)) return;
    const Rect inView = ContentInView();
    const float hidden = inView.size()[axis] - view->rect().size()[axis];
    if (hidden <= 0) return;
    const float wantedMin = view->rect().min()[axis] - std::clamp(value, 0.0f, 1.0f) * hidden;
    // Shifts by the difference, so the content's anchors need not be known. With the numbers
    // above, 0.5 wants a minimum of -150 and moves the content by -75.
    c->anchoredPosition[axis] += wantedMin - inView.min()[axis];
}

void ScrollArea::LateUpdate() {
    Scrollbar* bar = verticalScrollbar.get();
    const UiRect* view = View();
    if (!bar || !content || !view) return;
    // Empty on the first run, so the bar's starting value does not scroll the content.
    if (barValue_ && bar->value() != *barValue_) SetAxis(1, bar->value());
    const float contentHeight = ContentInView().height, viewHeight = view->rect().height;
    const bool fits = contentHeight <= viewHeight;
    bar->set_size(fits ? 1 : viewHeight / contentHeight);
    bar->SetValueWithoutNotify(verticalNormalizedPosition());
    // Read back from the bar because it clamps; keeping the raw position would look like a bar
    // move next frame.
    barValue_ = bar->value();
    // Equal flags mean the bar is shown though the content fits, or hidden though it does not, so
    // SetActive is called only on a change.
    if (verticalScrollbarVisibility == ScrollbarVisibility::AutoHide && bar->gameObject().activeSelf() == fits)
        bar->gameObject().SetActive(!fits);
}

}  // namespace engine
