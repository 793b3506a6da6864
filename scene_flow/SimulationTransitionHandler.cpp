/*
 * Runs a covered pause as a chain of callbacks that ends in one coroutine. Once the screen is
 * covered, the pause either goes straight to loading or first waits for the fullscreen advert
 * event. The coroutine then drives the loadables, fills up the animation time and completes the
 * handler.
 */
#include "scene_flow/SimulationTransitionHandler.hpp"

#include "ads/AdsInterop.hpp"
#include "engine/Time.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

using ADS::AdsInterop;
}  // namespace

SimulationTransitionHandler::SimulationTransitionHandler(engine::Action screen_changed, engine::Action show_ads,
                                                         float override_duration, FadeType fade_type)
    : TransitionHandler(SceneLoaderBase::transition_simulation, override_duration, fade_type),
      show_ads(std::move(show_ads)),
      screen_changed(std::move(screen_changed)) {
    visible_loading_ui = false;
    fade_color = {0, 0, 0, 1};
}

void SimulationTransitionHandler::PrepareTransition() {
    Log("Prepare simulation transition without change scene");
    // The callback owns a reference to the handler, which keeps it alive until the cover has
    // finished.
    Cover([self = Self<SimulationTransitionHandler>()] { self->ScreenGotObscured(); });
}

void SimulationTransitionHandler::ScreenGotObscured() {
    ScreenObscured();
    if (completed()) return;  // stopped by an OnScreenObscured handler
    // With an advert already on screen, no second one is requested.
    if (!show_ads || AdsInterop::isFullscreenAdVisible()) {
        ContinueLoad();
        return;
    }
    // Subscribed before show_ads runs, so that a visibility change raised inside that call is not
    // missed.
    AdsInterop::add_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
    try {
        show_ads();
    } catch (...) {
        // An advert that failed to start never reports its end: go on without it.
        Failure("Show Ads");
        AdsInterop::remove_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
        ContinueLoad();
    }
}

std::shared_ptr<engine::IEnumerator> SimulationTransitionHandler::LoadAction() {
    return Load(Self<SimulationTransitionHandler>()).Share();
}

engine::Coroutine SimulationTransitionHandler::Load(std::shared_ptr<SimulationTransitionHandler> self) {
    // Taken before the loadables run, so that the rest of the animation is measured from here and
    // not added on top of their time.
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    if (self->handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (self->visible_loading_ui) ServiceFade::ShowLoadingUI();
        co_yield SceneLoaderBase::LoadResourcesAction();
    }
    if (const float rest = self->AnimationRest(start); rest > 0) co_yield engine::WaitForSecondsRealtime{rest};
    while (!self->allow_done_transition) co_yield {};
    // Completion comes first, so screen_changed runs with the pause already over. The coroutine's
    // own reference keeps the handler valid for that call.
    self->Complete();
    CallScreenChanged(self->screen_changed);
}

}  // namespace ZUV::SceneManagement
