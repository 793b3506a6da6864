#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// A handle to a loaded (or once loaded) scene; all queries go to the scene registry, so
/// a handle of an unloaded scene is simply not valid any more.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    /// The scene exists (loaded, or being loaded).
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    const std::string& path() const;
    /// Position in the scene list, or -1 for scenes made at run time.
    int buildIndex() const;
    int rootCount() const;
    std::vector<SceneObject*> GetRootGameObjects() const;

    friend bool operator==(Scene, Scene) = default;

private:
    int handle_ = 0;
};

}  // namespace engine
