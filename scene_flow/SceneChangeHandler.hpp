#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/TransitionHandler.hpp"

namespace ZUV::SceneManagement {

/// What the two scene-changing handlers share: the single-mode load of the target into
/// `operation`, with its fallback to the first scene and its held activation.
class SceneChangeHandler : public TransitionHandler {
public:
    SceneChangeHandler(std::string scene, float duration, FadeType fade_type);

    /// Also passes the flag to the load of the target, once it has started.
    TransitionHandler& AllowSceneActivation(bool allow) override;
    using TransitionHandler::AllowSceneActivation;

    /// The engine's load of the target, or none before it starts.
    std::shared_ptr<engine::AsyncOperation> operation;

protected:
    /// Waits for the loadables (when handled), starts the target's load into `operation` (left
    /// none when no scene can be loaded), waits the rest of `animation_duration` from `start`,
    /// reports `shown(load progress)` (at most 1) each frame until the load settles, then 1.
    static engine::Coroutine LoadTarget(std::shared_ptr<SceneChangeHandler> self, double start, float (*shown)(float));

private:
    /// Starts the load of the target, falling back to the first scene; none when neither
    /// exists, which leaves the change covered and in progress.
    std::shared_ptr<engine::AsyncOperation> StartTargetLoad();
};

}  // namespace ZUV::SceneManagement
