/*
 * Keeps one pause flag per engine context and carries each change of it to the time scale, the
 * audio listener and the subscribers. Requests arrive by two paths: the game's own through
 * SetPause, which also sets a lock, and the application's through OnAppPause, which gives way to
 * that lock. Both end in ApplyPauseState, where repeated values are dropped. StaticAwake has to
 * run before application events reach this code.
 */
#include "foundation/lifecycle/PauseManager.hpp"

#include <string>

#include "engine/AudioListener.hpp"
#include "engine/Context.hpp"
#include "engine/Time.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/lifecycle/ApplicationEventAgent.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/settings/AwakeStatic.hpp"

namespace ZUV {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

/// Stops time again at every physics step while the game is paused, so that nothing else can
/// restart it; ends at the first step after the pause.
class PauseManager::UpdateTimeScale : public engine::IEnumerator {
public:
    bool MoveNext() override {
        if (!state().pauseState) return false;
        engine::Time::set_timeScale(0);
        return true;
    }
    engine::Yield Current() const override { return engine::WaitForFixedUpdate{}; }
    void Reset() override {}
};

PauseManager::State& PauseManager::state() {
    return engine::Context::Of<State>();
}

void PauseManager::add_OnPause(const BoolHandler& handler) { state().pauseEvent += handler; }
void PauseManager::remove_OnPause(const BoolHandler& handler) { state().pauseEvent -= handler; }

bool PauseManager::IsPaused() { return state().pauseState; }

void PauseManager::TogglePause() { SetPause(!state().pauseState); }

void PauseManager::SetPause(bool pause) {
    State& s = state();
    // True only when the lock has to change. With allowAppPause true, SetPause(true) makes it
    // false and logs "locked"; a second SetPause(true) compares true with false and skips this.
    if (pause == s.allowAppPause) {
        s.allowAppPause = !pause;
        ZUVDebugExtensions::Log(ZUVDebug::SceneLoader, std::string("App pause ") + (pause ? "locked" : "unlocked"));
    }
    ApplyPauseState(pause);
}

// Leaves allowAppPause alone, so a pause that came from the application can still be ended by the
// application's resume.
void PauseManager::ApplyPauseState(bool newState) {
    State& s = state();
    if (newState == s.pauseState) return;
    s.pauseState = newState;
    engine::Time::set_timeScale(newState ? 0.0f : 1.0f);
    SetAudioPaused(newState);
    // A routine from an earlier pause that has not yet seen its end keeps serving this one.
    if (newState && !s.keepTimeStopped.IsRunning())
        s.keepTimeStopped = CoroutineHandler::Start(std::make_shared<UpdateTimeScale>(), false);
    // Raised last, so handlers already see the new flag, time scale and audio state.
    s.pauseEvent.Invoke(newState);
}

void PauseManager::set_isFullscreenAdVisible(const engine::Delegate<bool()>& check) {
    state().isFullscreenAdVisible = check;
}

void PauseManager::OnAppPause(bool appPause) {
    const State& s = state();
    if (!s.allowAppPause || (s.isFullscreenAdVisible && s.isFullscreenAdVisible())) return;
    ZUVDebugExtensions::Log(ZUVDebug::SceneLoader,
                            std::string("Application pause changed to ") + (appPause ? "true" : "false") +
                                " by the engine's event");
    ApplyPauseState(appPause);
}

void PauseManager::StaticAwake() {
    // Throws when static start-up is disabled, which leaves the subscription below undone.
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::add_OnPause(&PauseManager::OnAppPause);
}

void PauseManager::SetAudioPaused(bool paused) { engine::AudioListener::set_pause(paused); }

}  // namespace ZUV
