#pragma once

#include <memory>
#include <string>

#include "engine/Routine.hpp"
#include "scene_flow/SceneChangeHandler.hpp"

namespace ZUV::SceneManagement {

/// The standard scene change: the target scene replaces the current one.
class TransitionHandlerMain : public SceneChangeHandler {
public:
    TransitionHandlerMain(std::string scene, float duration, FadeType fade_type);

protected:
    void PrepareTransition() override;
    std::shared_ptr<engine::IEnumerator> LoadAction() override;

private:
    /// Covered: tells the loader and asks the offers.
    void ChangeScene();
    static engine::Coroutine Load(std::shared_ptr<TransitionHandlerMain> self);
};

}  // namespace ZUV::SceneManagement
