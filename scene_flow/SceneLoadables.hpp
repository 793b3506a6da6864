#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.hpp"
#include "scene_flow/ILoadable.hpp"

namespace ZUV::SceneManagement {

class LoadResources;

/// The scene loader's loadables: the work the next change waits for, in the order it came.
/// Callers use SceneLoaderBase; class-level, main thread only.
class SceneLoadables {
public:
    using LoadableMatch = bool (*)(const ILoadable&);

    static void AddLoadable(const std::shared_ptr<ILoadable>& loadable);
    static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
    static void RemoveLoadable(const std::string& identifier);
    /// The first listed loadable that matches, or none.
    static std::shared_ptr<ILoadable> FindLoadableWhere(LoadableMatch matches);
    static bool IsResourcesAreWaiting();
    static std::shared_ptr<engine::IEnumerator> LoadResourcesAction();

private:
    friend class LoadResources;
    static std::vector<std::shared_ptr<ILoadable>>& loadables();
};

}  // namespace ZUV::SceneManagement
