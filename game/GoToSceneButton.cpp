/*
 * Turns a click into a standard scene change, optionally resetting the game mode first.
 */
#include "game/GoToSceneButton.hpp"

#include "scene_flow/SceneFlowSeams.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace Game {

void GoToSceneButton::Click(const engine::PointerEventData&) {
    if (resetGameMode) ZUV::SceneManagement::SceneFlowSeams::ResetGameMode();
    // With `safeTarget` empty and `target` at `level1`, the name passed on is "level1".
    const std::string scene = safeTarget.empty() ? engine::EnumToString(target) : safeTarget;
    ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(scene, -1);
}

}  // namespace Game
