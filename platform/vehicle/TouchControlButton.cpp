#include "platform/vehicle/TouchControlButton.hpp"

#include <algorithm>

#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/TouchControlsLook.hpp"

namespace platform::vehicle {

void TouchControlButton::Awake() {
    if (!GetComponent<engine::OpacityGroup>()) gameObject().AddComponent<engine::OpacityGroup>();
}

// Each frame, so that a change in the settings shows at once wherever the controls are.
void TouchControlButton::LateUpdate() {
    // A scale others set since (an auto-scaler following the screen) is the new own scale.
    if (transform().localScale() != written_) ownScale_ = transform().localScale();
    written_ = ownScale_ * TouchControlsLook::Get(TouchControlsSetting::Size);
    transform().set_localScale(*written_);
    if (auto* group = GetComponent<engine::OpacityGroup>())
        group->alpha = TouchControlsLook::Get(TouchControlsSetting::Opacity);
}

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
