#pragma once

#include "ui_services/ButtonClickHandler.hpp"

namespace ZUV {

/// A button that pauses a running game and resumes a paused one.
class PauseToggleButton : public ButtonClickHandler {
public:
    /// PauseManager::TogglePause().
    void OnButtonClick() override;
};

}  // namespace ZUV
