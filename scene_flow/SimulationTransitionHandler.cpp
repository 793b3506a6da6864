/*
 * Runs a pause behind a covered screen without changing the scene, with an optional advert
 * supplied by the caller. Once covered, it fires the obscured event and then either goes on at
 * once or waits for the advert to report its end. The load coroutine waits out the pause,
 * completes it and calls the screen-changed action.
 */
#include "scene_flow/SimulationTransitionHandler.hpp"

#include "ads_interop/AdsInterop.hpp"
#include "engine/Time.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

using ADS::AdsInterop;
}  // namespace

SimulationTransitionHandler::SimulationTransitionHandler(engine::Action screen_changed, engine::Action show_ads,
                                                         float override_duration, FadeType fade_type)
    : CoveredPauseHandler(SceneLoaderBase::transition_simulation, std::move(screen_changed), override_duration,
                          fade_type),
      show_ads(std::move(show_ads)) {}

void SimulationTransitionHandler::ScreenGotObscured() {
    ScreenObscured();
    if (completed()) return;  // stopped by an OnScreenObscured handler
    if (!show_ads || AdsInterop::isFullscreenAdVisible()) {
        ContinueLoad();
        return;
    }
    // Subscribed before the advert starts, so that a visibility change raised inside `show_ads` is
    // not missed.
    AdsInterop::add_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
    try {
        show_ads();
    } catch (...) {
        // An advert that failed to start never reports its end: go on without it.
        Failure("Show Ads");
        // Without this, a later advert's visibility change would still reach the handler of this
        // pause.
        AdsInterop::remove_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
        ContinueLoad();
    }
}

std::shared_ptr<engine::IEnumerator> SimulationTransitionHandler::LoadAction() {
    return Load(Self<SimulationTransitionHandler>()).Share();
}

// Takes the shared pointer by value, so the coroutine keeps the handler alive through the two
// calls after the wait.
engine::Coroutine SimulationTransitionHandler::Load(std::shared_ptr<SimulationTransitionHandler> self) {
    co_yield AwaitEnd(self, engine::Time::realtimeSinceStartupAsDouble()).Share();
    self->Complete();
    self->CallScreenChanged();
}

}  // namespace ZUV::SceneManagement
