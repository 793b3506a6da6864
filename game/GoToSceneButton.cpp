/*
 * Resolves a click to one scene name and hands it to the shared loader, after any analytics reset
 * has run.
 */
#include "game/GoToSceneButton.hpp"

#include "analytics/AnalyticsManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace Game {

void GoToSceneButton::Click(const engine::PointerEventData&) {
    if (resetGameMode) ZUV::Analytics::AnalyticsManager::set_game_mode(0);
    const std::string scene = safeTarget.empty() ? SceneName(target) : safeTarget;
    ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(scene, -1);
}

}  // namespace Game
