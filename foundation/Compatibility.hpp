#pragma once

#include <memory>
#include <string>

#include "engine/SceneManager.hpp"
#include "foundation/settings/TransitionMethod.hpp"

namespace ZUV::SceneManagement {
class TransitionHandler;
}

/// The framework's obsolete operations, kept for callers written against earlier versions. A
/// facade derives from its class here, so that they are still called by the facade's name
/// (`SceneLoaderBase::SwitchToScene(name, TransitionMethod::None)`) while its own header reads
/// as the current contract. Each is defined beside its facade.
namespace ZUV::Compatibility {

/// SceneLoaderBase's obsolete operations.
class SceneLoaderBaseObsolete {
public:
    using TransitionHandler = SceneManagement::TransitionHandler;

    /// Obsolete: the load mode is ignored.
    static std::shared_ptr<TransitionHandler> SwitchToScene(const std::string& target_scene, float fade_duration,
                                                            engine::LoadSceneMode scene_load_mode);
    /// Obsolete: `Default` takes the settings' method; `None` fades in no time; the load mode is ignored.
    static std::shared_ptr<TransitionHandler> SwitchToScene(
        const std::string& target_scene, TransitionMethod transition_type, float fade_duration = -1,
        engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    [[deprecated("use GetCurrentSceneName")]] static std::string GetStringCurrentScene();
    [[deprecated("always false")]] static bool IsSceneLoaded(const std::string&) { return false; }
};

/// Utils' obsolete operations.
class UtilsObsolete {
public:
    /// Where the main camera's aspect lies between the bounds, 0 to 1; 0 without a main camera.
    [[deprecated]] static float GetAspectDelta(float min_aspect = 1.3333334f, float max_aspect = 1.7777778f);
};

}  // namespace ZUV::Compatibility
