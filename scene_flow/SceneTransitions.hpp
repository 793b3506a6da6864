#pragma once

#include <memory>
#include <string>

#include "engine/Delegate.hpp"
#include "ui_services/FadeType.hpp"

namespace ZUV::SceneManagement {

class TransitionHandler;

/// The scene loader's changes: it makes the handler of each switch, keeps the one change in
/// progress and refuses another while it runs; and the scene names a change reads. Callers use
/// SceneLoaderBase; class-level, main thread only.
class SceneTransitions {
public:
    static std::shared_ptr<TransitionHandler> SwitchToScene(const std::string& target_scene, float fade_duration);
    static std::shared_ptr<TransitionHandler> SwitchViaEmpty(const std::string& target_scene);
    static std::shared_ptr<TransitionHandler> SimulateTransition(const engine::Action& on_screen_obscured,
                                                                 const engine::Action& show_ads,
                                                                 float override_duration);
    static std::shared_ptr<TransitionHandler> SimulateTransition(const std::string& name,
                                                                 const engine::Action& on_screen_obscured,
                                                                 float override_duration);
    /// Makes a valid handler the change in progress, unless one already runs; answers the one in progress.
    static std::shared_ptr<TransitionHandler> ApplyTransition(const std::shared_ptr<TransitionHandler>& handler);
    static void SwithToFirstScene();
    static std::shared_ptr<TransitionHandler> GetTransitionHandler();
    static bool IsLoadingLevel();
    /// The loader forgets the change in progress.
    static void CompleteTransition();
    /// The fill-amount fade when the offers chose an advert for a children audience, else `Standard`.
    static FadeType GetFadeType();

    static std::string GetCurrentSceneName();
    static bool IsSceneActive(const std::string& scene_name);
    static std::string GetTargetSceneName();
    static void SetTargetScene(const std::string& scene);
    static std::string first_scene();
    static float transition_duration();

    /// In "InitScene", switches to the first scene at the end of the frame.
    static void StaticAwake();
};

}  // namespace ZUV::SceneManagement
