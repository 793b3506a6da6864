#include "platform/vehicle/TouchControlButton.hpp"

#include <algorithm>

#include "platform/vehicle/PlayerInput.hpp"

namespace platform::vehicle {

void TouchControlButton::OnPointerDown(const engine::PointerEventData& event) {
    if (std::ranges::find(pointers_, event.pointerId) == pointers_.end()) pointers_.push_back(event.pointerId);
    PlayerInput::SetTouch(control, true);
}

void TouchControlButton::OnPointerUp(const engine::PointerEventData& event) {
    std::erase(pointers_, event.pointerId);
    if (pointers_.empty()) PlayerInput::SetTouch(control, false);
}

void TouchControlButton::OnDisable() {
    if (pointers_.empty()) return;
    pointers_.clear();
    PlayerInput::SetTouch(control, false);
}

}  // namespace platform::vehicle
