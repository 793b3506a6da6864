/*
 * Ties the derived type's click reaction to the button on the same object: Awake subscribes, and
 * OnDestroy removes the same object and method pair. Both skip this without a button.
 */
#include "ui_services/ButtonClickHandler.hpp"

#include "engine/Button.hpp"
#include "engine/UiRect.hpp"
#include "ui_services/ControlSetup.hpp"

namespace ZUV {

void ButtonClickHandler::Awake() {
    rectTransform = ControlSetup::Prepare(*this, center_pivot);
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener({this, &ButtonClickHandler::OnButtonClick});
}

void ButtonClickHandler::OnDestroy() {
    if (button) button->onClick.RemoveListener({this, &ButtonClickHandler::OnButtonClick});
}

}  // namespace ZUV
