#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.hpp"
#include "engine/Scene.hpp"

namespace engine {

class SceneObject;
enum class LoadSceneMode : int;

/// The engine side of scenes: the scene list, the loaded scenes and their root objects,
/// the persistent scene, and the queue of load and unload operations.
class SceneRegistry {
public:
    static constexpr int kPersistentHandle = -1;

    explicit SceneRegistry(const std::string& contentRoot);
    ~SceneRegistry();

    const std::vector<std::string>& sceneList() const { return sceneList_; }
    int BuildIndexOf(const std::string& name) const;

    void LoadFirstScene();
    std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadAsync(int handle);
    Scene Create(const std::string& name);
    /// Runs the queued operations (the last phase of a frame).
    void Process();
    void DestroyAll();

    int activeHandle() const { return active_; }
    bool SetActive(int handle);
    std::vector<Scene> Loaded() const;

    // Per-scene facts (for Scene handles).
    struct Data;
    const Data* Find(int handle) const;
    std::vector<SceneObject*> Roots(int handle) const;

    // Root ownership, used by objects and transforms.
    void AddRoot(std::unique_ptr<SceneObject> object, int handle);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject& object);
    void MoveRoot(SceneObject& object, int handle);
    int RootIndex(const SceneObject& object) const;
    void SetRootIndex(SceneObject& object, int index);
    /// Removes a destroyed object from its parent or scene, releasing it.
    void Detach(SceneObject& object);
    /// Every root of the loaded scenes, then of the persistent scene.
    void ForEachRoot(const std::function<void(SceneObject&)>& visit);

    struct Data {
        int handle = 0;
        std::string name;
        std::string path;
        int buildIndex = -1;
        bool loaded = false;
        /// In order; a root taken out leaves an empty place until the places are closed.
        std::vector<std::unique_ptr<SceneObject>> roots;
        std::size_t emptyPlaces = 0;
        int rootCount() const { return static_cast<int>(roots.size() - emptyPlaces); }
    };

private:
    struct Pending;
    Data* Get(int handle);
    std::shared_ptr<AsyncOperation> Enqueue(std::unique_ptr<Pending> pending);
    void Activate(Pending& load);
    void Unload(int handle);
    void DestroyRoots(Data& scene);
    static void ClosePlaces(Data& scene);
    void ChangeActive(int handle);

    std::string content_;
    std::vector<std::string> sceneList_;
    std::vector<std::unique_ptr<Data>> scenes_;  // the persistent scene is scenes_[0]
    std::vector<std::unique_ptr<Pending>> pending_;
    int active_ = 0;
    int nextHandle_ = 1;
};

}  // namespace engine
