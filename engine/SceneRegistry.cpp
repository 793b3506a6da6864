/*
 * Keeps a list of scenes, each owning its root objects, and changes it mostly through a queue.
 * LoadAsync and UnloadAsync only check the request and enqueue it; Process later runs it through
 * Activate or Unload, which build or destroy the roots and tell SceneManager. Scenes are looked up
 * by handle: -1 is the persistent scene, made first and kept at the front, 0 stands for no scene,
 * and the rest count up from 1. A root's sceneHandle_ and rootPlace_ must match the list that
 * holds it, so roots are added, taken and reordered through the methods here.
 */
#include "engine/SceneRegistry.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ContentPath.hpp"
#include "engine/ContentReader.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// Searches from both ends at once: objects mostly go in the order they were made, or in the
// reverse order, so either way the search is short.
template <typename List>
auto FindOwned(List& list, const SceneObject& object) {
    auto front = list.begin(), back = list.end();
    while (front != back) {
        if (front->get() == &object) return front;
        if ((--back)->get() == &object) return back;
        // With one element left, back has already stepped down onto front, so advancing front
        // would carry it past back and the loop would not end.
        if (front != back) ++front;
    }
    return list.end();
}

}  // namespace

// One queued request. An unload fills in only the operation, the flag and the handle; a load uses
// buildIndex, mode, document and read.
struct SceneRegistry::Pending {
    std::shared_ptr<AsyncOperation> operation;
    bool unload = false;
    int buildIndex = -1;
    int handle = 0;  ///< the scene being loaded or unloaded
    LoadSceneMode mode = LoadSceneMode::Single;
    std::optional<nlohmann::json> document;
    // Set once the file has been tried. An empty document alone can't tell a failed parse from one
    // not yet made, and a held load would parse its file again on every Process.
    bool read = false;
};

SceneRegistry::SceneRegistry(const std::string& contentRoot) : content_(contentRoot) {
    auto persistent = std::make_unique<Data>();
    persistent->handle = kPersistentHandle;
    persistent->name = "DontDestroyOnLoad";
    persistent->loaded = true;
    scenes_.push_back(std::move(persistent));
    // Without a content root the registry still works for scenes made by Create; the scene list
    // just stays empty.
    if (content_.empty()) return;
    const auto list = ContentReader::ParseContentFile(content_, "scenes.json");
    if (!list) return;
    const nlohmann::json none;
    // A missing key falls back to a null value, which the array check below then reports.
    const auto& names = list->is_object() && list->contains("scenes") ? (*list)["scenes"] : none;
    if (!names.is_array()) {
        Log::Error("scenes.json: /scenes: expected a list of scene names");
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A scene is a file of the scenes folder: its name names no other folder.
        const bool named = names[i].is_string() && ContentPath::IsFileName(names[i].get<std::string>());
        // A rejected entry takes no build index, so later scenes move down: from ["A", 5, "B"], B
        // gets index 1.
        if (named) sceneList_.push_back(names[i].get<std::string>());
        else
            Log::Error("scenes.json: /scenes/" + std::to_string(i) + ": expected a scene name, got " +
                       JsonText::Excerpt(names[i]));
    }
}

// Defined here because destroying the queue needs the full Pending type, which the header only
// declares.
SceneRegistry::~SceneRegistry() = default;

int SceneRegistry::BuildIndexOf(const std::string& name) const {
    auto it = std::find(sceneList_.begin(), sceneList_.end(), name);
    // The first match wins if a name is listed twice.
    return it == sceneList_.end() ? -1 : static_cast<int>(it - sceneList_.begin());
}

SceneRegistry::Data* SceneRegistry::Get(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

const SceneRegistry::Data* SceneRegistry::Find(int handle) const {
    return const_cast<SceneRegistry*>(this)->Get(handle);
}

std::vector<Scene> SceneRegistry::Loaded() const {
    std::vector<Scene> loaded;
    // The result is a separate list of handles, so callers can unload scenes while walking it.
    for (auto& s : scenes_)
        if (s->handle != kPersistentHandle && s->loaded) loaded.emplace_back(s->handle);
    return loaded;
}

std::vector<SceneObject*> SceneRegistry::Roots(int handle) const {
    std::vector<SceneObject*> roots;
    // An unknown handle gives an empty list; places left by removed roots are skipped.
    if (const Data* s = Find(handle))
        for (auto& r : s->roots)
            if (r) roots.push_back(r.get());
    return roots;
}

void SceneRegistry::LoadFirstScene() {
    if (sceneList_.empty()) {
        Log::Error("scenes.json lists no scenes; nothing to load");
        return;
    }
    LoadAsync(0, LoadSceneMode::Single);
    // Runs the queue at once instead of waiting for the end of a frame.
    Process();
}

std::shared_ptr<AsyncOperation> SceneRegistry::LoadAsync(int buildIndex, LoadSceneMode mode) {
    // A null result means nothing was queued. Process indexes the scene list without a check and
    // relies on this one.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneList_.size())) return nullptr;
    auto load = std::make_unique<Pending>();
    load->buildIndex = buildIndex;
    load->mode = mode;
    return Enqueue(std::move(load));
}

std::shared_ptr<AsyncOperation> SceneRegistry::Enqueue(std::unique_ptr<Pending> pending) {
    pending->operation = std::make_shared<AsyncOperation>();
    auto operation = pending->operation;
    pending_.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneRegistry::UnloadAsync(int handle) {
    const Data* scene = Find(handle);
    if (!scene || handle == kPersistentHandle || !scene->loaded) return nullptr;
    // Loaded() leaves out the persistent scene, so that one does not count as a remaining scene.
    if (Loaded().size() <= 1) {
        Log::Error("Unloading the last loaded scene " + scene->name + " is not supported");
        return nullptr;
    }
    auto unload = std::make_unique<Pending>();
    unload->unload = true;
    unload->handle = handle;
    return Enqueue(std::move(unload));
}

Scene SceneRegistry::Create(const std::string& name) {
    auto scene = std::make_unique<Data>();
    scene->handle = nextHandle_++;
    scene->name = name;
    scene->loaded = true;
    const int handle = scene->handle;
    scenes_.push_back(std::move(scene));
    // The scene is already in the list here, so listeners to the change can look it up.
    if (active_ == 0) ChangeActive(handle);
    return Scene(handle);
}

// Operations complete in request order; a load held by allowSceneActivation holds the rest.
void SceneRegistry::Process() {
    while (!pending_.empty()) {
        // The reference stays good if a callback queues another operation: the vector may move its
        // pointers, but not the Pending they own.
        Pending& next = *pending_.front();
        if (next.unload) {
            Unload(next.handle);
        } else {
            if (!next.read) {
                const std::string& name = sceneList_[next.buildIndex];
                next.document = ContentReader::ParseContentFile(content_, "scenes/" + name + ".json");
                next.read = true;
                next.operation->SetProgress(0.9f);
            }
            // The operation stays at the front with its document parsed, and the next Process asks
            // again.
            if (!next.operation->allowSceneActivation()) return;
            Activate(next);
        }
        // Taken off the queue before completing, so whatever Complete sets off finds the queue
        // without it.
        auto done = std::move(pending_.front());
        pending_.erase(pending_.begin());
        done->operation->Complete();
    }
}

void SceneRegistry::Activate(Pending& load) {
    // The old scenes go before the new one joins the list; otherwise Loaded() would include it and
    // it would be unloaded too.
    if (load.mode == LoadSceneMode::Single)
        for (const Scene& s : Loaded()) Unload(s.handle());
    auto scene = std::make_unique<Data>();
    scene->handle = nextHandle_++;
    scene->name = sceneList_[load.buildIndex];
    scene->path = "scenes/" + scene->name + ".json";
    scene->buildIndex = load.buildIndex;
    const int handle = scene->handle;
    scene->loaded = true;
    scenes_.push_back(std::move(scene));
    // Active before its objects are built: they are created in the active scene, and with
    // none active a stray "Untitled" scene would be made to hold them.
    if (load.mode == LoadSceneMode::Single) {
        Time::state().levelLoadTime = Time::state().time;
        ChangeActive(handle);
    }
    // If the file could not be parsed, the scene still counts as loaded and simply has no objects
    // from it.
    if (load.document) ContentReader::BuildScene(*load.document, Get(handle)->path, handle);
    const Data& loaded = *Get(handle);
    Log::Info("Loaded scene " + loaded.name + " (build index " + std::to_string(loaded.buildIndex) + ", " +
              std::to_string(loaded.rootCount()) + " root objects)");
    SceneManager::RaiseLoaded(Scene(handle), load.mode);
}

void SceneRegistry::Unload(int handle) {
    Data* scene = Get(handle);
    // A queued unload may find its scene already gone, for example after a Single load ahead of
    // it; its operation still completes.
    if (!scene) return;
    DestroyRoots(*scene);
    scene->loaded = false;
    // Looked up only after the roots are destroyed, because hooks may have added scenes and made
    // an earlier iterator invalid.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->handle == handle; });
    // Keeps the data alive to the end of the method while lookups by handle already fail for
    // listeners.
    auto removed = std::move(*it);
    scenes_.erase(it);
    SceneManager::RaiseUnloaded(Scene(handle));
    // Checked after the event: if a listener has already made another scene active, that choice
    // stands. Otherwise the first loaded scene takes over, or 0 when none is left.
    if (active_ == handle) {
        const auto loaded = Loaded();
        ChangeActive(loaded.empty() ? 0 : loaded.front().handle());
    }
}

bool SceneRegistry::SetActive(int handle) {
    const Data* scene = Find(handle);
    if (!scene || !scene->loaded || handle == kPersistentHandle) return false;
    ChangeActive(handle);
    return true;
}

void SceneRegistry::ChangeActive(int handle) {
    if (active_ == handle) return;
    const int previous = active_;
    // Stored before the event, so listeners that ask for the active scene get the new one.
    active_ = handle;
    SceneManager::RaiseActiveChanged(Scene(previous), Scene(handle));
}

void SceneRegistry::AddRoot(std::unique_ptr<SceneObject> object, int handle) {
    Data* scene = Get(handle);
    if (!scene || !scene->loaded) {
        // No scene to hold it yet (start-up): make one, as the engine it replaces did.
        if (!Get(active_)) Create("Untitled");
        scene = Get(active_);
    }
    // The handle comes from the scene actually chosen, which differs from the argument when the
    // fallback above was used.
    object->sceneHandle_ = scene->handle;
    object->rootPlace_ = scene->roots.size();
    scene->roots.push_back(std::move(object));
}

// Constant time: the root leaves an empty place, and the places are closed once they are
// half the list, so a scene emptied root by root is emptied in linear time.
std::unique_ptr<SceneObject> SceneRegistry::TakeRoot(SceneObject& object) {
    Data& scene = *Get(object.sceneHandle_);
    auto owned = std::move(scene.roots[object.rootPlace_]);
    ++scene.emptyPlaces;
    // With four places the third removal closes them: 2 * 2 > 4 is false, 2 * 3 > 4 is true.
    if (2 * scene.emptyPlaces > scene.roots.size()) ClosePlaces(scene);
    return owned;
}

void SceneRegistry::ClosePlaces(Data& scene) {
    std::erase(scene.roots, nullptr);
    // Erasing shifts the later roots down, so each recorded place must be rewritten or TakeRoot
    // would take the wrong one.
    for (std::size_t i = 0; i < scene.roots.size(); ++i) scene.roots[i]->rootPlace_ = i;
    scene.emptyPlaces = 0;
}

// Does nothing for a child object or one already in that scene. A moved root goes to the end of
// its new list.
void SceneRegistry::MoveRoot(SceneObject& object, int handle) {
    if (object.parent() || object.sceneHandle_ == handle) return;
    AddRoot(TakeRoot(object), handle);
}

int SceneRegistry::RootIndex(const SceneObject& object) const {
    const Data* scene = Find(object.sceneHandle_);
    if (!scene || object.parent_) return -1;
    const auto& roots = scene->roots;
    // Counts only filled places: in [A, empty, C], C has place 2 but index 1.
    return static_cast<int>(std::count_if(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(object.rootPlace_),
                                          [](const auto& r) { return r != nullptr; }));
}

void SceneRegistry::SetRootIndex(SceneObject& object, int index) {
    auto owned = TakeRoot(object);
    Data& scene = *Get(object.sceneHandle_);
    // After closing, places and indices are the same, so the index can be used directly. Moving A
    // to 2 in [A, B, C] closes to [B, C] and inserts at the end, giving [B, C, A].
    ClosePlaces(scene);
    index = std::clamp(index, 0, static_cast<int>(scene.roots.size()));
    scene.roots.insert(scene.roots.begin() + index, std::move(owned));
    for (std::size_t i = static_cast<std::size_t>(index); i < scene.roots.size(); ++i) scene.roots[i]->rootPlace_ = i;
}

void SceneRegistry::Detach(SceneObject& object) {
    if (SceneObject* parent = object.parent_) {
        auto& siblings = parent->children_;
        // The result is used unchecked: an object with a parent must be among that parent's
        // children.
        auto it = FindOwned(siblings, object);
        auto owned = std::move(*it);
        // The emptied entry leaves the list before the object is released, so its destructor runs
        // with the sibling list already in order.
        siblings.erase(it);
        return;  // owned goes out of scope here
    }
    // The returned owner is dropped at once, which releases the object.
    TakeRoot(object);
}

void SceneRegistry::ForEachRoot(const std::function<void(SceneObject&)>& visit) {
    // Roots are gathered first, so a visit that adds roots can't upset the walk; the added ones
    // are not visited in this call.
    std::vector<SceneObject*> roots;
    auto collect = [&](const Data& scene) {
        for (auto& r : scene.roots)
            if (r) roots.push_back(r.get());
    };
    for (auto& s : scenes_)
        if (s->handle != kPersistentHandle) collect(*s);
    collect(*scenes_.front());
    for (SceneObject* r : roots) visit(*r);
}

// Destroy hooks may make objects in the scene being emptied (an agent made again on demand);
// those go in a few more passes, and whatever a hook keeps making after that is released
// without hooks rather than looping for ever.
void SceneRegistry::DestroyRoots(Data& scene) {
    World& world = World::Get();
    for (int pass = 0; pass < 4 && scene.rootCount() > 0; ++pass) {
        // Held as Ref, since destroying one root may destroy others in this list; those read as
        // null below and are skipped. The newest roots go first.
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : scene.roots)
            if (r) roots.emplace_back(r.get());
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (SceneObject* root = it->get()) world.DestroyNow(*root);
    }
    if (scene.rootCount() == 0) return;
    Log::Warning("Objects made while scene " + scene.name + " was emptied were released without their hooks");
    for (auto& roots = scene.roots;;) {
        // Trims empty places off the end and lowers emptyPlaces with them, so rootCount() stays
        // right: [X, empty, empty] becomes [X]. The loop ends only because DestroyNow takes the
        // last root out of the list.
        for (; !roots.empty() && !roots.back(); --scene.emptyPlaces) roots.pop_back();
        if (roots.empty()) break;
        world.DestroyNow(*roots.back(), false);
    }
}

void SceneRegistry::DestroyAll() {
    // Dropped first, and without completing their operations, so no queued load can run
    // afterwards.
    pending_.clear();
    for (auto& s : scenes_) DestroyRoots(*s);
}

}  // namespace engine
