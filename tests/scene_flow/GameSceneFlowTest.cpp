/*
 * Checks scene switching as the game uses it: a facade that takes enum values, its scene-loaded
 * event, a simulated transition that may show an interstitial, and components that switch on a
 * click or the back key. The tests start in InitScene, ask for a change and then step frames until
 * the loader reports that none is running. Where a click or key starts the change, a test first
 * waits for it to begin and then for it to end, because a wait for the end alone could be met
 * before anything had started.
 */
#include <string>
#include <vector>

#include "ads/AdsManager.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "analytics/AnalyticsManager.hpp"
#include "engine/KeyCode.hpp"
#include "engine/SceneObject.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "game/GoToSceneButton.hpp"
#include "game/SceneLoader.hpp"
#include "game/SwitchBackToScene.hpp"
#include "gameplay/Scenes.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/MediationManager.hpp"
#include "tests/scene_flow/SceneFlowFixture.hpp"

namespace {

using Game::SceneLoader;
using ZUV::ADS::AdKind;
using ZUV::ADS::AdsManager;
using Game::Scenes;
using ZUV::Analytics::AnalyticsManager;

class GameSceneFlowTest : public zuv::test::SceneFlowFixture {};

TEST_F(GameSceneFlowTest, TheFacadeSwitchesByTheValuesName) {
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None) << "InitScene is not a game scene";
    struct Case {
        Scenes target;
        const char* loaded;
    };
    // The cast makes a value that is logged as its number, and no scene is called 3. As the last
    // case it falls back to the first scene, which is what the check after the loop relies on.
    for (const Case& c :
         {Case{Scenes::level2, "Load target scene: level2"}, Case{Scenes::level4, "Load target scene: level4"},
          Case{static_cast<Scenes>(3), "Load target scene: 3"}}) {
        // Clearing here ties the count of one to this case alone.
        ClearLog();
        ASSERT_NE(SceneLoader::SwitchToScene(c.target), nullptr);
        EXPECT_GT(FramesUntilComplete(), 0);
        EXPECT_EQ(CountLog(c.loaded), 1) << c.loaded;
    }
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu) << "the missing scenes fell back to the first one";
}

TEST_F(GameSceneFlowTest, OnSceneLoadedReportsEveryActiveSceneChangeToEachSubscription) {
    std::vector<std::string> told;
    // Kept in a named variable because the same delegate must be handed to both add and remove.
    const SceneLoader::OnSceneLoadedDelegate handler = [&](Scenes from, Scenes to) {
        told.push_back(Game::SceneName(from) + ">" + Game::SceneName(to));
    };
    // Subscribed ahead of the recording handler, so the recorded calls prove that one failing
    // subscriber does not stop those after it.
    const SceneLoader::OnSceneLoadedDelegate throwing = [](Scenes, Scenes) { throw std::runtime_error("told badly"); };
    SceneLoader::add_OnSceneLoaded(throwing);
    SceneLoader::add_OnSceneLoaded(handler);
    // A second subscription of the same handler is kept, so one change records two entries.
    // InitScene has no enum value of its own and is reported as None.
    SceneLoader::add_OnSceneLoaded(handler);
    SceneLoader::SwitchToScene(Scenes::level1);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_THAT(told, ::testing::ElementsAre("None>level1", "None>level1"));
    EXPECT_EQ(CountLog("OnSceneLoaded runtime_error - told badly"), 1);

    told.clear();
    // Takes away one of the two subscriptions. The next change is therefore recorded once, and
    // after the second removal the list stays at one entry.
    SceneLoader::remove_OnSceneLoaded(handler);
    SceneLoader::remove_OnSceneLoaded(throwing);
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_THAT(told, ::testing::ElementsAre("level1>MainMenu"));
    SceneLoader::remove_OnSceneLoaded(handler);
    SceneLoader::SwitchToScene(Scenes::level2);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(GameSceneFlowTest, TheFacadesSimulationShowsAnInterstitialOnlyWhenAskedAndReady) {
    // Set before the manager is created, so the manager starts with the delay already off.
    ZUV::ZUVSettings::settings().interstitial_ad_startup_delay = false;
    AdsManager::CreateManager();
    ASSERT_GT(FramesUntil([] { return AdsManager::current()->initialized(); }), 0);
    int shown = 0;
    AdsManager::OnInterstitialShown() += [&] { ++shown; };
    struct Case {
        bool showAds, ready;
        int shows;
    };
    // The show comes last: the interval holds interstitials back after it.
    for (const Case& c : {Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 1}}) {
        // The counter starts again for each case, so the expected values 0, 0 and 1 are per
        // transition and not running totals.
        shown = 0;
        platform::ads::AdMediation::SetReady(AdKind::Interstitial, c.ready);
        SceneLoader::SimulateTransition([] {}, c.showAds);
        EXPECT_GT(FramesUntilComplete(), 0);
        EXPECT_EQ(shown, c.shows) << c.showAds << c.ready;
        EXPECT_FALSE(ZUV::ADS::AdsInterop::isFullscreenAdVisible());
        Step(40);
    }
}

TEST_F(GameSceneFlowTest, GoToSceneButtonPrefersItsSceneNameOverItsSceneValue) {
    struct Case {
        const char* safeTarget;
        bool resetGameMode;
        const char* expected;
    };
    // With "level2" as the name and level1 as the value the button goes to level2. With an empty
    // name it falls back to the value and goes to level1.
    for (const Case& c : {Case{"level2", true, "level2"}, Case{"", false, "level1"}}) {
        // A mode other than zero lets the final check tell a reset, which gives 0, from a mode
        // left alone, which stays 3.
        AnalyticsManager::set_game_mode(3);
        auto* button = engine::SceneObject::Create("Button")->AddComponent<Game::GoToSceneButton>();
        button->safeTarget = c.safeTarget;
        button->resetGameMode = c.resetGameMode;
        button->target = Scenes::level1;
        ASSERT_TRUE(Click(&button->gameObject()));
        EXPECT_GT(FramesUntil([] { return SceneLoaderBase::IsLoadingLevel(); }), 0);
        EXPECT_GT(FramesUntilComplete(), 0);
        EXPECT_EQ(ActiveScene(), c.expected);
        EXPECT_EQ(AnalyticsManager::game_mode(), c.resetGameMode ? 0 : 3);
    }
}

TEST_F(GameSceneFlowTest, TheBackKeySwitchesToTheConfiguredSceneUnlessAChangeRuns) {
    auto* back = engine::SceneObject::Create("Back")->AddComponent<Game::SwitchBackToScene>();
    back->sceneName = "MainMenu";
    // The change is already running when the key is pressed, so the component's request for
    // MainMenu must be dropped and level1 must still be reached.
    SceneLoaderBase::SwitchToScene("level1");
    PressKey(engine::KeyCode::Escape);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1") << "the back key during a change is refused";

    // The first row leaves the value at None and switches by name. The second leaves the name
    // empty and switches by value.
    for (const auto& [name, value, expected] :
         {std::tuple{"MainMenu", Scenes::None, "MainMenu"}, std::tuple{"", Scenes::level2, "level2"}}) {
        // The component made earlier belonged to the scene that has since been replaced, so each
        // pass needs a new one in the current scene.
        back = engine::SceneObject::Create("Back")->AddComponent<Game::SwitchBackToScene>();
        back->sceneName = name;
        back->target_scene = value;
        PressKey(engine::KeyCode::Escape);
        EXPECT_GT(FramesUntil([] { return SceneLoaderBase::IsLoadingLevel(); }), 0);
        EXPECT_GT(FramesUntilComplete(), 0);
        EXPECT_EQ(ActiveScene(), expected);
    }
}

TEST_F(GameSceneFlowTest, SceneContentConfiguresTheSwitchingComponents) {
    // The button and the back key handling come from the content of MenuScene here. The test
    // creates neither, so it fails if that content sets up other targets.
    SceneLoader::SwitchToScene(Scenes::MenuScene);
    EXPECT_GT(FramesUntilComplete(), 0);
    // Set after MenuScene has loaded, so the Play click is what has to bring the mode back to 0.
    AnalyticsManager::set_game_mode(2);
    ASSERT_TRUE(Click(engine::SceneObject::Find("Play")));
    EXPECT_GT(FramesUntil([] { return SceneLoaderBase::IsLoadingLevel(); }), 0);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1");
    EXPECT_EQ(AnalyticsManager::game_mode(), 0) << "the Play button resets the game mode";

    SceneLoader::SwitchToScene(Scenes::MenuScene);
    EXPECT_GT(FramesUntilComplete(), 0);
    PressKey(engine::KeyCode::Escape);
    EXPECT_GT(FramesUntil([] { return SceneLoaderBase::IsLoadingLevel(); }), 0);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level2");
    EXPECT_EQ(FailureCount(), 0);
}

}  // namespace
