#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Delegate.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "foundation/settings/TransitionMethod.hpp"
#include "gameplay/Scenes.hpp"
#include "platform/ads/AdTypes.hpp"
#include "scene_flow/SceneFlowFwd.hpp"

namespace Game {

/// The game's scene loader: SceneLoaderBase's changes by `Scenes` value, and an event that
/// reports every change of the active scene as `Scenes` values. Class-level; main thread only.
class SceneLoader {
public:
    using TransitionHandler = ZUV::SceneManagement::TransitionHandler;
    using OnSceneLoadedDelegate = engine::Delegate<void(Scenes from, Scenes to)>;

    /// Standard change to the scene named after `target_scene` (its number when the scene table names none).
    static std::shared_ptr<TransitionHandler> SwitchToScene(Scenes target_scene, float fade_duration = -1);
    [[deprecated("the load mode is ignored")]] static std::shared_ptr<TransitionHandler> SwitchToScene(
        Scenes target_scene, float fade_duration, engine::LoadSceneMode scene_load_mode);
    [[deprecated("use SwitchToScene(target_scene, fade_duration)")]] static std::shared_ptr<TransitionHandler>
    SwitchToScene(Scenes target_scene, ZUV::TransitionMethod transition_type, float fade_duration = -1,
                  engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    /// The active scene as a `Scenes` value (its name ignoring case); `None` for a scene the table lacks.
    static Scenes GetCurrentScene();

    /// Told (from, to) at every change of the active scene. A plain multicast: a handler added
    /// twice is called twice.
    static void add_OnSceneLoaded(const OnSceneLoadedDelegate& handler);
    static void remove_OnSceneLoaded(const OnSceneLoadedDelegate& handler);

    /// A covered pause that shows an interstitial advert when `show_ads` and one is ready.
    static std::shared_ptr<TransitionHandler> SimulateTransition(const engine::Action& on_screen_obscured,
                                                                 bool show_ads = true, float override_duration = -1);
    /// Places the small banner and, when `visible` is given, shows or hides it.
    [[deprecated("set the banner through the ads manager")]] static void OverrideBannerSettings(
        std::optional<bool> visible = std::nullopt,
        platform::ads::BannerPosition pos = platform::ads::BannerPosition::Undefined);

private:
    struct State {
        std::vector<OnSceneLoadedDelegate> onSceneLoaded;
        /// The active scene as last reported (the engine's own note of it may be gone by then).
        std::string activeScene;
    };
    static State& state();
    static void SceneLoadedReady(engine::Scene last, engine::Scene next);
    static Scenes ToScenes(const std::string& name);
};

}  // namespace Game
