/*
 * Checks what is registered when the framework runs without the game: types are looked up by name
 * in TypeRegistry, and hook names are read from Startup for two stages. Types and hooks of the
 * game must be absent, so a framework that came to pull in the game would show up here.
 */
#include <string>

#include "engine/Startup.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::Startup;
using engine::StartupStage;
using engine::TypeRegistry;
using ::testing::ElementsAre;

class FrameworkSetupTest : public zuv::test::FrameworkFixture {};

TEST_F(FrameworkSetupTest, RegistersEveryLayerBelowTheGameAndNothingOfTheGame) {
    struct Case {
        const char* layer;
        const char* type;
    };
    // One type stands for its whole layer, and the layer's name goes into the failure message, so
    // a miss tells which layer was not registered.
    for (const Case& c :
         {Case{"engine", "UiRect"}, Case{"engine widgets", "ScrollArea"}, Case{"engine physics", "Rigidbody"},
          Case{"engine rendering", "MeshRenderer"}, Case{"platform ads", "SceneBanner"},
          Case{"platform vehicle", "CarController"}, Case{"foundation settings", "ZUVSettingsData"},
          Case{"foundation scheduling", "NextFrameCall"}, Case{"foundation utils", "EndlessRotation"},
          Case{"foundation lifecycle", "PauseManager"}, Case{"localization", "LangToggle"},
          Case{"ui_services", "DialoguePanel"}, Case{"scene_flow", "LoadingPercent"}, Case{"ads", "BannerListener"},
          Case{"gameplay race", "RaceCoinsSystem"}, Case{"gameplay car_shop", "VehicleCatalog"},
          Case{"gameplay garage", "VehileSavedData"}, Case{"gameplay missions", "MissionNavigator"}})
        EXPECT_NE(TypeRegistry::Find(c.type), nullptr) << c.layer << ": " << c.type;
    for (const char* gameType : {"GoToSceneButton", "SmallBannerHolder", "ScreenSwitch", "RewardedCoinsButton"})
        EXPECT_EQ(TypeRegistry::Find(gameType), nullptr) << gameType;
}

TEST_F(FrameworkSetupTest, InstallsTheFrameworksStartupHooksAndNoneOfTheGames) {
    // ElementsAre checks order and length as well as names, so an added, dropped or moved hook
    // fails.
    EXPECT_THAT(Startup::Names(StartupStage::BeforeSceneLoad), ElementsAre("SplashMovie.Play", "InAppUpdate.Init"));
    EXPECT_THAT(Startup::Names(StartupStage::AfterSceneLoad),
                ElementsAre("SceneLoaderBase.StaticAwake", "PauseManager.StaticAwake"));
}

}  // namespace
