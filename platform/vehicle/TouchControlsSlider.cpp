/*
 * Links a slider to one look setting: Awake subscribes to its changes, and OnValueChanged stores
 * them at once.
 */
#include "platform/vehicle/TouchControlsSlider.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"

namespace platform::vehicle {

void TouchControlsSlider::Awake() {
    slider_ = GetComponent<engine::Slider>();
    if (slider_) slider_->onValueChanged.AddListener({this, &TouchControlsSlider::OnValueChanged});
}

void TouchControlsSlider::OnEnable() {
    // Set without notifying, so that showing the setting does not store it again.
    if (slider_) slider_->SetValueWithoutNotify(TouchControlsLook::Get(setting));
}

void TouchControlsSlider::OnDestroy() {
    if (slider_) slider_->onValueChanged.RemoveListener({this, &TouchControlsSlider::OnValueChanged});
}

void TouchControlsSlider::OnValueChanged(float value) { TouchControlsLook::Set(setting, value); }

}  // namespace platform::vehicle
