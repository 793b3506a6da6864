#pragma once

#include "ui_services/ButtonClickHandler.hpp"

namespace ZUV {

/// A button that pauses or resumes the game.
class PauseButton : public ButtonClickHandler {
public:
    /// The pause state a click sets.
    bool pause = false;

    /// PauseManager::SetPause(pause).
    void OnButtonClick() override;
};

}  // namespace ZUV
