#include "game/GameSetup.hpp"

#include "engine/EngineTypes.hpp"
#include "engine/PhysicsTypes.hpp"
#include "engine/Startup.hpp"
#include "engine/WidgetTypes.hpp"
#include "foundation/lifecycle/LifecycleTypes.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "foundation/scheduling/SchedulingTypes.hpp"
#include "foundation/settings/SettingsTypes.hpp"
#include "foundation/utils/UtilsTypes.hpp"
#include "game/GameSceneOffers.hpp"
#include "game/GameTypes.hpp"
#include "scene_flow/SceneFlowTypes.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SplashMovie.hpp"
#include "ui_services/UiServiceTypes.hpp"

namespace Game {

void RegisterGame() {
    engine::RegisterEngineTypes();
    engine::RegisterWidgetTypes();
    engine::RegisterPhysicsTypes();
    ZUV::RegisterSettingsTypes();
    ZUV::RegisterSchedulingTypes();
    ZUV::RegisterUtilsTypes();
    ZUV::RegisterLifecycleTypes();
    ZUV::RegisterUiServiceTypes();
    ZUV::SceneManagement::RegisterSceneFlowTypes();
    RegisterGameTypes();
    RegisterGameSceneOffers();

    // The splash hook's read of the settings is their first access: it loads them and sets the
    // static start-up gate before any hook consults it.
    engine::Startup::Register(engine::StartupStage::BeforeSceneLoad, "SplashMovie.Play",
                              &ZUV::SceneManagement::SplashMovie::Play);
    // After-load hooks run in this order; the scene loader's "SceneLoaderBase.StaticAwake" goes first.
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, "SceneLoaderBase.StaticAwake",
                              &ZUV::SceneManagement::SceneLoaderBase::StaticAwake);
    engine::Startup::Register(engine::StartupStage::AfterSceneLoad, "PauseManager.StaticAwake",
                              &ZUV::PauseManager::StaticAwake);
}

}  // namespace Game
