#include "game/GameSetup.hpp"

#include "engine/EngineTypes.hpp"
#include "engine/PhysicsTypes.hpp"
#include "engine/Startup.hpp"
#include "engine/WidgetTypes.hpp"
#include "foundation/scheduling/SchedulingTypes.hpp"
#include "foundation/settings/SettingsTypes.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/UtilsTypes.hpp"

namespace Game {
namespace {

// The first access to the settings loads them and sets the static start-up gate, before any
// hook that consults the gate.
void LoadSettings() { ZUV::ZUVSettings::settings(); }

}  // namespace

void RegisterGame() {
    engine::RegisterEngineTypes();
    engine::RegisterWidgetTypes();
    engine::RegisterPhysicsTypes();
    ZUV::RegisterSettingsTypes();
    ZUV::RegisterSchedulingTypes();
    ZUV::RegisterUtilsTypes();

    engine::Startup::Register(engine::StartupStage::BeforeSceneLoad, "ZUVSettings.Init", &LoadSettings);
}

}  // namespace Game
