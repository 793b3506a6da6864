/*
 * Sets the game's pause to the button's configured state on a click.
 */
#include "ui_services/PauseButton.hpp"

#include "foundation/lifecycle/PauseManager.hpp"

namespace ZUV {

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

}  // namespace ZUV
