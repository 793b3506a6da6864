#pragma once

#include <memory>
#include <string>

#include "engine/Routine.hpp"
#include "scene_flow/SceneChangeHandler.hpp"

namespace ZUV::SceneManagement {

/// A scene change that first unloads the current scene into an empty scene "None", so that
/// its memory is freed before the target loads. Progress: 0.01, 0–0.5 unloading, 0.6–1 loading.
class TransitionViaEmpty : public SceneChangeHandler {
public:
    /// With the settings' duration.
    TransitionViaEmpty(std::string scene, FadeType fade_type);

    /// The scene being left.
    std::string current_scene;

protected:
    void PrepareTransition() override;
    std::shared_ptr<engine::IEnumerator> LoadAction() override;

private:
    /// Covered: tells the loader and starts emptying the current scene.
    void SceneFaded();
    static engine::Coroutine LoadEmptyScene(std::shared_ptr<TransitionViaEmpty> self);
    static engine::Coroutine Load(std::shared_ptr<TransitionViaEmpty> self);
};

}  // namespace ZUV::SceneManagement
