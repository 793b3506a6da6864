/*
 * Connects a component to the toggle on its object from Awake until OnDestroy; without a toggle,
 * both skip the subscription and SetToggle does nothing.
 */
#include "ui_services/ToggleButton.hpp"

#include "engine/Toggle.hpp"
#include "engine/UiRect.hpp"
#include "ui_services/ControlSetup.hpp"

namespace ZUV {

void ToggleButton::Awake() {
    rectTransform = ControlSetup::Prepare(*this, center_pivot);
    toggle = GetComponent<engine::Toggle>();
    if (toggle) toggle->onValueChanged.AddListener({this, &ToggleButton::OnValueChanged});
}

void ToggleButton::OnDestroy() {
    // Names the same object and method as the listener added in Awake.
    if (toggle) toggle->onValueChanged.RemoveListener({this, &ToggleButton::OnValueChanged});
}

void ToggleButton::SetToggle(bool param) {
    if (toggle) toggle->set_isOn(param);
}

}  // namespace ZUV
