/*
 * Gives static access to the world's scene registry, and answers the queries of scene handles.
 * Loading, unloading, creating and activating pass straight to the registry, which holds the scene
 * data; what is kept here is one handler list per event. The registry, as a friend, reports events
 * through the Raise methods, which call the subscribed handlers in the order they were added. A
 * Scene carries just an integer, so each query looks its record up again and the answer can change
 * between two calls.
 */
#include "engine/SceneManager.hpp"

#include <algorithm>
#include <vector>

#include "engine/Context.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

SceneRegistry& LoadedScenes() { return World::Get().scenes(); }

// Wraps the list in a type of its own per delegate type, which is the key it is fetched by. The
// events stay apart because their delegate signatures differ; two events with the same signature
// would share one list.
template <typename H>
struct HandlerList {
    std::vector<H> handlers;
};

template <typename H>
std::vector<H>& Handlers() {
    return Context::Of<HandlerList<H>>().handlers;
}

// Ignores empty handlers and ones already in the list, so adding a handler twice still calls it
// once and a single removal undoes both.
template <typename H>
void AddHandler(const H& h) {
    auto& list = Handlers<H>();
    if (h && std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

template <typename H>
void RemoveHandler(const H& h) {
    auto& list = Handlers<H>();
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

template <typename H, typename... A>
void Raise(A... args) {
    // Iterates over a copy, because a handler may add or remove handlers while it runs, which
    // would invalidate iterators into the live list. A handler added meanwhile is first called at
    // the next raise, and one removed meanwhile is still called in this one.
    const auto snapshot = Handlers<H>();
    for (const auto& h : snapshot) h(args...);
}

}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return LoadedScenes().LoadAsync(LoadedScenes().BuildIndexOf(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadedScenes().LoadAsync(buildIndex, mode);
}

// The operation is dropped, so a caller who must wait for the load or notice a null result needs
// LoadSceneAsync.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return LoadedScenes().UnloadAsync(scene.handle());
}

// Of several loaded scenes with the same name, the first in the registry's order is meant.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::CreateScene(const std::string& name) { return LoadedScenes().Create(name); }

Scene SceneManager::GetActiveScene() { return Scene(LoadedScenes().activeHandle()); }

bool SceneManager::SetActiveScene(Scene scene) { return LoadedScenes().SetActive(scene.handle()); }

int SceneManager::sceneCount() { return static_cast<int>(LoadedScenes().Loaded().size()); }

// With two loaded scenes, indices 0 and 1 give a scene, while -1 and 2 give a default Scene with
// handle 0.
Scene SceneManager::GetSceneAt(int index) {
    const auto loaded = LoadedScenes().Loaded();
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[index] : Scene();
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const Scene& s : LoadedScenes().Loaded())
        if (s.name() == name) return s;
    return Scene();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(LoadedScenes().sceneList().size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& list = LoadedScenes().sceneList();
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex] : std::string();
}

void SceneManager::add_sceneLoaded(const LoadedHandler& h) { AddHandler(h); }
void SceneManager::remove_sceneLoaded(const LoadedHandler& h) { RemoveHandler(h); }
void SceneManager::add_sceneUnloaded(const UnloadedHandler& h) { AddHandler(h); }
void SceneManager::remove_sceneUnloaded(const UnloadedHandler& h) { RemoveHandler(h); }
void SceneManager::add_activeSceneChanged(const ActiveChangedHandler& h) { AddHandler(h); }
void SceneManager::remove_activeSceneChanged(const ActiveChangedHandler& h) { RemoveHandler(h); }

void SceneManager::RaiseLoaded(Scene scene, LoadSceneMode mode) { Raise<LoadedHandler>(scene, mode); }
void SceneManager::RaiseUnloaded(Scene scene) { Raise<UnloadedHandler>(scene); }
void SceneManager::RaiseActiveChanged(Scene previous, Scene next) {
    Raise<ActiveChangedHandler>(previous, next);
}

// Scene handles ask the registry.
namespace {
// Checks that the world exists before asking for it, so a handle that outlives the world reads as
// an unknown scene. Null means there is no record.
const SceneRegistry::Data* DataOf(int handle) {
    return World::Exists() ? World::Get().scenes().Find(handle) : nullptr;
}
// The name and path getters return references, so their fallback must be an object that outlives
// the call; a temporary would dangle.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

bool Scene::IsValid() const { return DataOf(handle_) != nullptr; }
bool Scene::isLoaded() const { return DataOf(handle_) && DataOf(handle_)->loaded; }
const std::string& Scene::name() const { return DataOf(handle_) ? DataOf(handle_)->name : Empty(); }
const std::string& Scene::path() const { return DataOf(handle_) ? DataOf(handle_)->path : Empty(); }
// Gives -1 for an unknown handle too, so -1 alone does not prove that the scene was made at run
// time.
int Scene::buildIndex() const { return DataOf(handle_) ? DataOf(handle_)->buildIndex : -1; }
int Scene::rootCount() const { return DataOf(handle_) ? DataOf(handle_)->rootCount() : 0; }
std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    return World::Exists() ? World::Get().scenes().Roots(handle_) : std::vector<SceneObject*>{};
}

}  // namespace engine
