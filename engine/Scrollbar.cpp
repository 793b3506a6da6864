/*
 * Turns presses and drags on a bar into a value from 0 to 1 and shows it by the handle's anchors.
 * Input goes through set_value, which clamps, places the handle and tells listeners, while
 * SetValueWithoutNotify does the same silently. Axis and Reversed reduce the four directions to a
 * coordinate and a sign used by paging, dragging and placing alike.
 */
#include "engine/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"

namespace engine {

void Scrollbar::set_value(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares the clamped values, so setting 1.5 on a bar already at 1 raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    value_ = std::clamp(value, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::set_size(float size) {
    if (std::isnan(size)) return;
    size_ = std::clamp(size, 0.0f, 1.0f);
    PlaceHandle();
}

// Content reading sets the fields before the handle is known to be there.
void Scrollbar::Awake() { PlaceHandle(); }

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    // Recorded before anything else, so the first OnDrag measures from the press.
    lastPointer_ = event.position;
    const SceneObject* pressed = event.target.get();
    const UiRect* handle = handleRect.get();
    const bool onHandle = pressed && handle &&
                          (pressed == &handle->gameObject() || pressed->transform().IsChildOf(&handle->transform()));
    if (!onHandle) PageTowards(event.position);
}

// A page is what the handle spans: the value moves by its share of the free length.
void Scrollbar::PageTowards(glm::vec2 pointer) {
    const UiRect* handle = handleRect.get();
    // A handle of full size has nowhere to go, and the page below would divide by zero.
    if (!handle || size_ <= 0 || size_ >= 1) return;
    const auto corners = handle->GetWorldCorners();
    const int axis = Axis();
    const float low = std::min(corners[0][axis], corners[2][axis]);
    const float high = std::max(corners[0][axis], corners[2][axis]);
    // Only the position along the bar matters: a press level with the handle but off to its side
    // does not page.
    if (pointer[axis] >= low && pointer[axis] <= high) return;
    // A size of 0.2 gives 0.2 / 0.8 = 0.25, which moves the handle by 0.25 * 0.8 = 0.2 of the bar,
    // its own length.
    const float page = size_ / (1 - size_);
    const bool forward = (pointer[axis] > high) != Reversed();
    set_value(value_ + (forward ? page : -page));
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    const glm::vec2 moved = event.position - lastPointer_;
    lastPointer_ = event.position;
    const UiRect* bar = gameObject().rect();
    if (!bar) return;
    // Screen pixels: the world corners of screen-space UI are pixels.
    const auto corners = bar->GetWorldCorners();
    const int axis = Axis();
    // On a bar 500 pixels long with size 0.2 the handle can travel 400, so a 40 pixel drag changes
    // the value by 0.1.
    const float length = std::abs(corners[2][axis] - corners[0][axis]) * (1 - size_);
    if (length <= 0) return;
    const float step = moved[axis] / length;
    set_value(value_ + (Reversed() ? -step : step));
}

int Scrollbar::Axis() const {
    return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::PlaceHandle() {
    UiRect* handle = handleRect.get();
    if (!handle) return;
    const int axis = Axis();
    const float start = value_ * (1 - size_);
    glm::vec2 lo{0, 0}, hi{1, 1};
    // With size 0.2, value 0.5 spans 0.4 to 0.6; on a reversed bar, value 0.25 spans 0.6 to 0.8.
    lo[axis] = Reversed() ? 1 - start - size_ : start;
    hi[axis] = lo[axis] + size_;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
    // Zero offsets make the handle fill exactly the span between its anchors.
    handle->sizeDelta = {0, 0};
    handle->anchoredPosition = {0, 0};
}

}  // namespace engine
