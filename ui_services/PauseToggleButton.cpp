/*
 * Flips the game's pause state on a click, whatever it was.
 */
#include "ui_services/PauseToggleButton.hpp"

#include "foundation/lifecycle/PauseManager.hpp"

namespace ZUV {

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace ZUV
