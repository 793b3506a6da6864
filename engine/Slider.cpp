/*
 * Maps a pointer's horizontal position to a value between minValue and maxValue and shows it on a
 * fill image and a handle. A press records the pointer and sets the value, Update follows that
 * pointer each frame, and its release ends the drag.
 */
#include "engine/Slider.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/UiDrawOrder.hpp"

namespace engine {

void Slider::set_value(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // The limits may be given in reverse, but clamp needs them in order.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value_ = std::clamp(value, low, high);
    Show();
}

// The span across the slider's own graphic as the UI is drawn this frame.
float Slider::ValueAt(glm::vec2 screenPoint) const {
    for (const UiDrawItem& item : UiDrawOrder::Collect()) {
        if (&item.graphic->gameObject() != &gameObject()) continue;
        const Rect bounds = item.bounds();
        if (bounds.width <= 0) break;
        const float share = std::clamp((screenPoint.x - bounds.x) / bounds.width, 0.0f, 1.0f);
        // A share of 0.25 gives 2.5 for limits 0 to 10, and 7.5 for 10 to 0.
        return minValue + share * (maxValue - minValue);
    }
    // If the slider's graphic isn't drawn or has no width, the value stays as it is.
    return value_;
}

void Slider::Start() { Show(); }

void Slider::Update() {
    if (dragging_) set_value(ValueAt(Input::pointerPosition(*dragging_)));
}

void Slider::OnPointerDown(const PointerEventData& event) {
    if (!AcceptsClick()) return;
    dragging_ = event.pointerId;
    set_value(ValueAt(event.position));
}

void Slider::OnPointerUp(const PointerEventData& event) {
    // Another pointer's release doesn't match, nor does any when no drag is on.
    if (dragging_ == event.pointerId) dragging_.reset();
}

void Slider::Show() const {
    const float range = maxValue - minValue;
    // Equal limits would divide by zero, so they show as empty.
    const float share = range != 0 ? (value_ - minValue) / range : 0.0f;
    if (fillImage) fillImage->set_fillAmount(share);
    if (handleRect) {
        handleRect->anchorMin.x = share;
        handleRect->anchorMax.x = share;
    }
}

}  // namespace engine
