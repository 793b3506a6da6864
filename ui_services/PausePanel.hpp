#pragma once

#include "engine/KeyCode.hpp"
#include "ui_services/DialoguePanel.hpp"

namespace ZUV {

/// A dialogue panel that follows the game's pause: shown (animated) whenever the game is
/// paused and hidden whenever it resumes, except while a full-screen advert is on screen.
/// Tapping outside it, or the back key with `show_on_esc`, resumes the game (a game controller's
/// Start pauses and resumes it as well), and so does
/// switching the panel off (a scene change). While shown the screen does not go to sleep,
/// unless the device never sleeps anyway.
class PausePanel : public DialoguePanel {
public:
    /// The back key toggles the pause.
    bool show_on_esc = true;
    /// The application going to the background does not pause the game.
    bool ignore_application_pause = true;
    /// The screen's sleep timeout before the panel first showed or hid; -10 until read.
    int defaultSleepTimeout = -10;

    /// Hides the panel, then shows it again when the game is already paused.
    void Start() override;
    /// Matches the current pause state and follows the pause (and the back key).
    void OnEnable() override;
    /// Stops following and resumes a paused game.
    void OnDisable() override;
    /// Resumes the game; the panel closes through the pause event.
    void OnBlockerClick() override;
    /// Also keeps the screen awake while shown.
    void ShowPannel(bool param, bool use_tween = true) override;
    /// Without `ignore_application_pause`, the application going to the background pauses the game.
    void OnApplicationPause(bool pause) override;

    /// Shows or hides the panel for the pause state, unless a full-screen advert is visible.
    void OnPause(bool pause);
    /// The escape key toggles the pause.
    void KeyListener_OnKeyPressed(engine::KeyCode key);
    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

private:
    /// Never sleeps while shown; the remembered timeout when hidden.
    void ApplySleepTimeout(bool shown);
};

}  // namespace ZUV
