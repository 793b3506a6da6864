#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.hpp"
#include "engine/Delegate.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Scene.hpp"

namespace engine {

ENGINE_ENUM(LoadSceneMode, int, Single = 0, Additive = 1)

/// Scenes by name or list position. Loads finish in the scene-loading phase at the end of
/// a frame: a Single load replaces every loaded scene (not the persistent one) and
/// becomes the active scene.
class SceneManager {
public:
    using LoadedHandler = Delegate<void(Scene, LoadSceneMode)>;
    using UnloadedHandler = Delegate<void(Scene)>;
    using ActiveChangedHandler = Delegate<void(Scene, Scene)>;

    /// Null for a name that is not in the scene list.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
    /// Queues a load like LoadSceneAsync; it too completes at the end of this frame.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Null when the scene is not loaded or is the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    /// A new empty scene, loaded at once.
    static Scene CreateScene(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    static int sceneCountInBuildSettings();
    /// The scene list entry at `buildIndex`, or empty.
    static std::string GetSceneNameByBuildIndex(int buildIndex);

    static void add_sceneLoaded(const LoadedHandler& handler);
    static void remove_sceneLoaded(const LoadedHandler& handler);
    static void add_sceneUnloaded(const UnloadedHandler& handler);
    static void remove_sceneUnloaded(const UnloadedHandler& handler);
    static void add_activeSceneChanged(const ActiveChangedHandler& handler);
    static void remove_activeSceneChanged(const ActiveChangedHandler& handler);

private:
    friend class SceneRegistry;
    static void RaiseLoaded(Scene scene, LoadSceneMode mode);
    static void RaiseUnloaded(Scene scene);
    static void RaiseActiveChanged(Scene previous, Scene next);
};

}  // namespace engine
