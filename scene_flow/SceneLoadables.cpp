/*
 * Keeps the list of work that the next scene change waits for. Loadables are appended while not
 * done, and LoadResourcesAction hands out a routine only if one is still pending. Finished entries
 * stay listed until all are done, when IsResourcesAreWaiting empties the list.
 */
#include "scene_flow/SceneLoadables.hpp"

#include <algorithm>
#include <iterator>

#include "engine/Context.hpp"
#include "scene_flow/LoadResources.hpp"
#include "scene_flow/SceneLoaderLog.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

struct SceneLoadablesState {
    std::vector<std::shared_ptr<ILoadable>> loaddable_list;
};

}  // namespace

std::vector<std::shared_ptr<ILoadable>>& SceneLoadables::loadables() {
    return engine::Context::Of<SceneLoadablesState>().loaddable_list;
}

void SceneLoadables::AddLoadable(const std::shared_ptr<ILoadable>& loadable) {
    if (loadable && !loadable->isDone()) loadables().push_back(loadable);
}

void SceneLoadables::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
    // A loadable that is already done is left in the list. Otherwise the identifier decides, so
    // others sharing it go too.
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoadables::RemoveLoadable(const std::string& identifier) {
    // Loadables with an empty identifier cannot be removed this way.
    if (identifier.empty()) return;
    // Taken out of the list first, so that a Dispose may use the list.
    auto& list = loadables();
    const auto matches = [&](const auto& loadable) { return loadable->identifier() == identifier; };
    // Shares ownership, so the loadables outlive their removal from the list until they are
    // disposed.
    std::vector<std::shared_ptr<ILoadable>> removed;
    std::copy_if(list.begin(), list.end(), std::back_inserter(removed), matches);
    std::erase_if(list, matches);
    for (const auto& loadable : removed) {
        // Caught per loadable, so that one throwing Dispose does not keep the rest from being
        // disposed.
        try {
            loadable->Dispose();
        } catch (...) {
            Failure("Loadable");
        }
    }
}

std::shared_ptr<ILoadable> SceneLoadables::FindLoadableWhere(LoadableMatch matches) {
    const auto& list = loadables();
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& loadable) { return matches(*loadable); });
    return found != list.end() ? *found : nullptr;
}

bool SceneLoadables::IsResourcesAreWaiting() {
    auto& list = loadables();
    if (std::any_of(list.begin(), list.end(), [](const auto& loadable) { return !loadable->isDone(); })) return true;
    // Reached only when all are done: with two done and one pending, all three stay.
    list.clear();
    return false;
}

std::shared_ptr<engine::IEnumerator> SceneLoadables::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return std::make_shared<LoadResources>();
    Log("Not found waiting respurces for target scene");
    return nullptr;
}

}  // namespace ZUV::SceneManagement
