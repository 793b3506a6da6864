/*
 * Brings in the target scene of a change. LoadTarget waits for pending loadables, has
 * StartTargetLoad begin the engine load, lets the rest of the animation time pass and then reports
 * progress until the load settles. The load is kept in `operation`, which is how
 * AllowSceneActivation reaches it while it runs.
 */
#include "scene_flow/SceneChangeHandler.hpp"

#include <algorithm>

#include "engine/SceneManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"
#include "ui_services/WarningPanel.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

SceneChangeHandler::SceneChangeHandler(std::string scene, float duration, FadeType fade_type)
    : TransitionHandler(std::move(scene), duration, fade_type) {}

TransitionHandler& SceneChangeHandler::AllowSceneActivation(bool allow) {
    // Before the load starts there is nothing to pass the flag to; StartTargetLoad applies
    // allow_done_transition when it begins.
    if (operation) operation->set_allowSceneActivation(allow);
    return TransitionHandler::AllowSceneActivation(allow);
}

std::shared_ptr<engine::AsyncOperation> SceneChangeHandler::StartTargetLoad() {
    Log("Load target scene: " + target_scene);
    auto started = engine::SceneManager::LoadSceneAsync(target_scene, engine::LoadSceneMode::Single);
    const std::string first = SceneLoaderBase::first_scene();
    // The name check keeps a failed load of the first scene from being tried a second time.
    // Overwriting target_scene makes the fallback the handler's target from here on.
    if (!started && target_scene != first) {
        target_scene = first;
        Log("Load target scene: " + target_scene);
        started = engine::SceneManager::LoadSceneAsync(target_scene, engine::LoadSceneMode::Single);
    }
    if (!started) {
        Error("First scene " + target_scene + " are not found.");
        Warning("The scene change to " + target_scene +
                " stays covered and in progress; no further scene change is possible until the application "
                "restarts.");
        WarningPanel::ShowNoConnection(true, true);
        return nullptr;
    }
    started->set_allowSceneActivation(allow_done_transition);
    return started;
}

engine::Coroutine SceneChangeHandler::LoadTarget(std::shared_ptr<SceneChangeHandler> self, double start,
                                                 float (*shown)(float)) {
    if (self->handle_loadables) co_yield SceneLoaderBase::LoadResourcesAction();
    // Stored before the next suspension, so that an AllowSceneActivation call made during the
    // waits below reaches the load.
    self->operation = self->StartTargetLoad();
    const auto operation = self->operation;
    if (!operation) co_return;
    // Time already spent on loadables counts: with a duration of 1 s and 0.4 s gone since `start`,
    // only 0.6 s are waited.
    if (const float rest = self->AnimationRest(start); rest > 0) co_yield engine::WaitForSecondsRealtime{rest};
    // Held activation stops the engine's load at 0.9; that is as far as it goes.
    while (!operation->isDone() && (operation->allowSceneActivation() || operation->progress() < 0.9f)) {
        SceneLoaderBase::ChangeLoadProgress(std::min(shown(operation->progress()), 1.0f));
        co_yield {};
    }
    // A held load leaves the loop at 0.9, and a fast one may never enter it, so the full value is
    // reported here.
    SceneLoaderBase::ChangeLoadProgress(1);
}

}  // namespace ZUV::SceneManagement
