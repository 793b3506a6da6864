/*
 * Listens for the escape key while the component is enabled and sends both that key and direct
 * calls of `Action` through the same scene change.
 */
#include "game/SwitchBackToScene.hpp"

#include "foundation/lifecycle/KeyListener.hpp"
#include "game/SceneLoader.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace Game {

void SwitchBackToScene::OnEnable() {
    ZUV::KeyListener::AddKey(engine::KeyCode::Escape, {this, &SwitchBackToScene::ProcessKey});
}

// Names the same object and method as `OnEnable`, since that pair identifies the subscription.
// Left in place, the key would still switch scenes while the component is disabled.
void SwitchBackToScene::OnDisable() { ZUV::KeyListener::remove_OnKeyPressed({this, &SwitchBackToScene::ProcessKey}); }

void SwitchBackToScene::ProcessKey(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape) Action();
}

void SwitchBackToScene::Action() {
    if (!sceneName.empty()) ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(sceneName, -1);
    else SceneLoader::SwitchToScene(target_scene, -1);
}

}  // namespace Game
