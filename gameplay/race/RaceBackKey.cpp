#include "gameplay/race/RaceBackKey.hpp"

#include "foundation/lifecycle/KeyListener.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace Race {

void RaceBackKey::OnEnable() { ZUV::KeyListener::AddKey(engine::KeyCode::Escape, {this, &RaceBackKey::ProcessKey}); }

void RaceBackKey::OnDisable() { ZUV::KeyListener::remove_OnKeyPressed({this, &RaceBackKey::ProcessKey}); }

void RaceBackKey::ProcessKey(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape) Action();
}

// Leaving from the pause panel resumes the game as the panel goes with its scene.
void RaceBackKey::Action() {
    if (_race && _race->Racing() && !ZUV::PauseManager::IsPaused()) ZUV::PauseManager::SetPause(true);
    else ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(sceneName, -1);
}

}  // namespace Race
