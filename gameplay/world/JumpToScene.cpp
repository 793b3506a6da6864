/*
 * Starts loading `sceneName` in the background; if no load begins, it only logs a warning.
 */
#include "gameplay/world/JumpToScene.hpp"

#include "engine/AsyncOperation.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"

namespace Gameplay {

void JumpToScene::Start() {
    if (!engine::SceneManager::LoadSceneAsync(sceneName))
        engine::Log::Warning("JumpToScene: \"" + sceneName + "\" is not a scene of the list; staying here");
}

}  // namespace Gameplay
