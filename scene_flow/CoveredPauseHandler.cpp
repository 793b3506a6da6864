/*
 * Runs a transition that covers the screen without changing the scene. PrepareTransition starts
 * the cover and hands over to the subclass's ScreenGotObscured; AwaitEnd and CallScreenChanged are
 * the shared steps for holding the pause and announcing its end.
 */
#include "scene_flow/CoveredPauseHandler.hpp"

#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

CoveredPauseHandler::CoveredPauseHandler(std::string target, engine::Action screen_changed, float override_duration,
                                         FadeType fade_type)
    : TransitionHandler(std::move(target), override_duration, fade_type), screen_changed(std::move(screen_changed)) {
    visible_loading_ui = false;
    fade_color = {0, 0, 0, 1};
}

void CoveredPauseHandler::PrepareTransition() {
    Log("Prepare simulation transition without change scene");
    Cover([self = Self<CoveredPauseHandler>()] { self->ScreenGotObscured(); });
}

// Taking `self` by value keeps the handler alive in the coroutine's frame across its yields.
engine::Coroutine CoveredPauseHandler::AwaitEnd(std::shared_ptr<CoveredPauseHandler> self, double start) {
    if (self->handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (self->visible_loading_ui) ServiceFade::ShowLoadingUI();
        co_yield SceneLoaderBase::LoadResourcesAction();
    }
    // Measured after loading, so loading time counts towards the duration: with 2 s wanted and 1.5
    // s spent loading, 0.5 s remains.
    if (const float rest = self->AnimationRest(start); rest > 0) co_yield engine::WaitForSecondsRealtime{rest};
    while (!self->allow_done_transition) co_yield {};
}

void CoveredPauseHandler::CallScreenChanged() const {
    Log("Simulation call Screen Changed event");
    if (!screen_changed) return;
    try {
        screen_changed();
    } catch (...) {
        // The exception stops here, so a failing listener cannot break off the transition.
        Failure("On Screen Changed");
    }
}

}  // namespace ZUV::SceneManagement
