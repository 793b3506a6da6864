/*
 * Runs a covered pause under a given name, during which an offer may show a scene of its own. Once
 * covered, the offers are asked: a skip goes on at once, an advert is waited for, and an offer
 * scene is loaded beside the current one and uncovered. CompleteOffer then covers the screen
 * again, and Load unloads that scene and ends the pause. `target_scene` differs from
 * `transition_name` only while an offer has redirected the pause, which is how Load knows there is
 * a scene to unload.
 */
#include "scene_flow/SimulationTransitionOffersHandler.hpp"

#include "ads_interop/AdsInterop.hpp"
#include "engine/AudioListener.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "ui_services/CanvasConstructor.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

// The base is initialized before the member, so it gets a copy of the name and only the member
// moves it; moving it into the base would leave the member with a moved-from string.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name,
                                                                     engine::Action screen_changed,
                                                                     float override_duration, FadeType fade_type)
    : CoveredPauseHandler(transition_name, std::move(screen_changed), override_duration, fade_type),
      transition_name(std::move(transition_name)) {}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
    ScreenObscured();
    if (completed()) return;  // stopped by an OnScreenObscured handler
    // The pause's name stands in for the current scene, so an offer can decide by it whether to
    // show.
    switch (SceneLoaderBase::CheckAllOffers(transition_name, SceneLoaderBase::transition_simulation)) {
        case OfferReply::ShownNoAds: {
            // The offer has made its own scene the target.
            if (visible_loading_ui) ServiceFade::ShowLoadingUI();
            Log("Load Offer scene: " + target_scene);
            // Additive loading keeps the paused scene loaded, so it is still there when the
            // offer's scene is unloaded.
            auto operation = engine::SceneManager::LoadSceneAsync(target_scene, engine::LoadSceneMode::Additive);
            const auto self = Self<SimulationTransitionOffersHandler>();
            // Without an operation there is no offer scene to wait for, so the pause goes straight
            // to its closing steps.
            loadAction = CoroutineHandler::Start(operation ? LoadOfferScene(self, operation).Share() : LoadAction());
            break;
        }
        case OfferReply::ShowWithAds:
            ADS::AdsInterop::add_OnFullscreenAdVisibilityChanged(AdsDoneHandler());
            break;
        case OfferReply::Skipped:
            ContinueLoad();
            break;
    }
}

engine::Coroutine SimulationTransitionOffersHandler::LoadOfferScene(
    std::shared_ptr<SimulationTransitionOffersHandler> self, std::shared_ptr<engine::AsyncOperation> operation) {
    // The load is already running during this wait, so the two overlap: a 0.5 s animation and a 2
    // s load take about 2 s, not 2.5 s.
    if (self->animation_duration > 0) co_yield engine::WaitForSecondsRealtime{self->animation_duration};
    while (!operation->isDone()) co_yield {};
    const engine::Scene offerScene = engine::SceneManager::GetSceneByName(self->target_scene);
    // One listener at a time: the offer scene's own is switched off.
    for (engine::SceneObject* root : offerScene.GetRootGameObjects())
        if (auto* listener = root->GetComponentInChildren<engine::AudioListener>(true)) {
            listener->set_enabled(false);
            break;
        }
    engine::SceneManager::SetActiveScene(offerScene);
    ServiceFade::HideLoadingUI();
    // The load is over, so its handle is dropped before uncovering; the pause then stays open
    // until CompleteOffer is called.
    self->loadAction = {};
    self->Uncover();
    CanvasConstructor::CreateEventSystemIfNotExist();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    Log("Complete offer");
    // The captured shared pointer keeps the handler alive until the screen is covered; unloading
    // has to wait for that, or the player would see the offer's scene vanish.
    Cover([self = Self<SimulationTransitionOffersHandler>()] { self->ContinueLoad(); });
}

std::shared_ptr<engine::IEnumerator> SimulationTransitionOffersHandler::LoadAction() {
    return Load(Self<SimulationTransitionOffersHandler>()).Share();
}

engine::Coroutine SimulationTransitionOffersHandler::Load(std::shared_ptr<SimulationTransitionOffersHandler> self) {
    // Read before the unload, so the start passed to AwaitEnd also covers the time the unload
    // takes.
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    // For a pause named "Shop" redirected to "Promo", "Promo" is unloaded and the target becomes
    // "Shop" again; with no redirect the names are equal and nothing is unloaded. A null operation
    // ends the wait at once.
    if (self->target_scene != self->transition_name) {
        const auto unload = engine::SceneManager::UnloadSceneAsync(self->target_scene);
        while (unload && !unload->isDone()) co_yield {};
        self->target_scene = self->transition_name;
    }
    co_yield AwaitEnd(self, start).Share();
    // Sent before Complete, so its subscribers run while this pause has not yet been completed;
    // the screen-changed action comes after it.
    SceneLoaderBase::SimulatedScreenShown(self->transition_name);
    self->Complete();
    self->CallScreenChanged();
}

}  // namespace ZUV::SceneManagement
