/*
 * Replaces the current scene with the target behind a covered screen. The covering fade leads to
 * ChangeScene, which asks the offers about the scene being left, and the base class then starts
 * Load, at once or after an advert. Load waits for LoadTarget and completes the change when the
 * target has become current.
 */
#include "scene_flow/TransitionHandlerMain.hpp"

#include "engine/EnumTable.hpp"
#include "engine/Time.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

TransitionHandlerMain::TransitionHandlerMain(std::string scene, float duration, FadeType fade_type)
    : SceneChangeHandler(std::move(scene), duration, fade_type) {}

void TransitionHandlerMain::PrepareTransition() {
    Log("Prepare default transition " + engine::EnumToString(fade_type));
    Cover([self = Self<TransitionHandlerMain>()] { self->ChangeScene(); });
}

void TransitionHandlerMain::ChangeScene() {
    // A handler of this event may stop the change; CheckAllOffers then answers Skipped and starts
    // nothing.
    ScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

std::shared_ptr<engine::IEnumerator> TransitionHandlerMain::LoadAction() {
    return Load(Self<TransitionHandlerMain>()).Share();
}

engine::Coroutine TransitionHandlerMain::Load(std::shared_ptr<TransitionHandlerMain> self) {
    if (self->visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // A progress of 0.5 is mapped to 0.55.
    co_yield LoadTarget(self, engine::Time::realtimeSinceStartupAsDouble(),
                        [](float progress) { return progress + 0.05f; })
        .Share();
    if (!self->operation) co_return;
    // The name comparison ignores case, so a target given as "menu" matches a scene called "Menu".
    while (!self->allow_done_transition ||
           !engine::detail::EqualsIgnoreCase(SceneLoaderBase::GetCurrentSceneName(), self->target_scene))
        co_yield {};
    self->Complete();
}

}  // namespace ZUV::SceneManagement
