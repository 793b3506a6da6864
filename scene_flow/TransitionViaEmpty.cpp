/*
 * Changes scenes by way of an empty one. SceneFaded notes the scene being left and starts
 * LoadEmptyScene, which unloads it and only then asks the offers. Their reply makes the base class
 * start Load, at once or after an advert, and Load brings in the target and completes the change.
 */
#include "scene_flow/TransitionViaEmpty.hpp"

#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

TransitionViaEmpty::TransitionViaEmpty(std::string scene, FadeType fade_type)
    : SceneChangeHandler(std::move(scene), -1, fade_type) {}

void TransitionViaEmpty::PrepareTransition() {
    Log("Prepare transition via empty");
    Cover([self = Self<TransitionViaEmpty>()] { self->SceneFaded(); });
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    if (completed()) return;  // stopped by an OnScreenObscured handler
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // Noted before the unload, because the offers are asked about this scene after it has gone.
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    CoroutineHandler::Start(LoadEmptyScene(Self<TransitionViaEmpty>()).Share());
}

engine::Coroutine TransitionViaEmpty::LoadEmptyScene(std::shared_ptr<TransitionViaEmpty> self) {
    Log("Load empty scene");
    // Created before the unload starts, so that a scene remains when the old one goes.
    engine::SceneManager::CreateScene(SceneLoaderBase::none_scene);
    const auto unload = engine::SceneManager::UnloadSceneAsync(self->current_scene);
    while (unload && !unload->isDone()) {
        // Unloading fills the first half: 0.8 is reported as 0.4. A null operation skips the wait.
        SceneLoaderBase::ChangeLoadProgress(unload->progress() * 0.5f);
        co_yield {};
    }
    // The cover is lifted while the advert shows, and Load sets it back to 1. With any other reply
    // the load has already been started, so the cover must stay.
    if (self->CheckAllOffers(self->current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

std::shared_ptr<engine::IEnumerator> TransitionViaEmpty::LoadAction() {
    return Load(Self<TransitionViaEmpty>()).Share();
}

engine::Coroutine TransitionViaEmpty::Load(std::shared_ptr<TransitionViaEmpty> self) {
    ServiceFade::SetAlpha(1);
    // A progress of 0.5 becomes 0.85, which keeps loading above the unloading half.
    co_yield LoadTarget(self, engine::Time::realtimeSinceStartupAsDouble(),
                        [](float progress) { return progress * 0.5f + 0.6f; })
        .Share();
    if (!self->operation) co_return;
    while (!self->allow_done_transition || !SceneLoaderBase::IsSceneActive(self->target_scene)) co_yield {};
    self->Complete();
}

}  // namespace ZUV::SceneManagement
