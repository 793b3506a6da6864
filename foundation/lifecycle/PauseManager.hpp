#pragma once

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV {

/// The game's own pause (time scale, audio and a pause event), merged with the system's
/// pause: while the game itself is paused, or a full-screen advert shows, the system's pause
/// and resume change nothing. Class-level; main thread only.
class PauseManager {
public:
    using BoolHandler = engine::Delegate<void(bool)>;

    /// Subscribes to the pause event (true: now paused).
    static void add_OnPause(const BoolHandler& handler);
    static void remove_OnPause(const BoolHandler& handler);

    /// The game is paused.
    static bool IsPaused();
    /// Pauses or resumes the game; pausing locks out the system's pause events until resuming.
    static void SetPause(bool pause);
    /// SetPause(!IsPaused()).
    static void TogglePause();
    /// Stops or restarts time and audio and raises the pause event, when the state changes.
    static void ApplyPauseState(bool newState);

    /// How the pause learns that a full-screen advert is on screen; the framework's registration
    /// fills it from the shared advert state. Unset, no advert shows.
    static void set_isFullscreenAdVisible(const engine::Delegate<bool()>& check);

    /// Start-up hook after the first scene has loaded: follows the system's pause events.
    static void StaticAwake();
    /// The name `StaticAwake` is registered under as a start-up hook.
    static constexpr const char* kStartupHook = "PauseManager.StaticAwake";

private:
    class UpdateTimeScale;

    struct State {
        SafeEvent<void(bool)> pauseEvent;
        bool pauseState = false;
        bool allowAppPause = true;
        engine::RoutineHandle keepTimeStopped;
        engine::Delegate<bool()> isFullscreenAdVisible;
    };
    static State& state();

    /// The system paused (true) or resumed the application.
    static void OnAppPause(bool appPause);
    /// Pauses or resumes all audio output (the listener's global pause).
    static void SetAudioPaused(bool paused);
};

}  // namespace ZUV
