#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/TransitionHandler.hpp"

namespace ZUV::SceneManagement {

/// The standard scene change: the target scene replaces the current one.
class TransitionHandlerMain : public TransitionHandler {
public:
    TransitionHandlerMain(std::string scene, float duration, FadeType fade_type);

    /// Also passes the flag to the load of the target, once it has started.
    TransitionHandler& AllowSceneActivation(bool allow) override;
    using TransitionHandler::AllowSceneActivation;

    /// The engine's load of the target, or none before it starts.
    std::shared_ptr<engine::AsyncOperation> operation;

protected:
    void PrepareTransition() override;
    std::shared_ptr<engine::IEnumerator> LoadAction() override;

private:
    /// Covered: tells the loader and asks the offers.
    void ChangeScene();
    static engine::Coroutine Load(std::shared_ptr<TransitionHandlerMain> self);
};

}  // namespace ZUV::SceneManagement
