#include "game/GameTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "game/GoToSceneButton.hpp"
#include "game/SwitchBackToScene.hpp"

namespace Game {

void RegisterGameTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<GoToSceneButton>("GoToSceneButton")
        .Field("safeTarget", &GoToSceneButton::safeTarget)
        .Field("resetGameMode", &GoToSceneButton::resetGameMode)
        .Field("target", &GoToSceneButton::target);
    TypeRegistry::RegisterComponent<SwitchBackToScene>("SwitchBackToScene")
        .Field("sceneName", &SwitchBackToScene::sceneName)
        .Field("target_scene", &SwitchBackToScene::target_scene)
        .Method("Action", &SwitchBackToScene::Action);
}

}  // namespace Game
