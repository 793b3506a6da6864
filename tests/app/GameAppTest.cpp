/*
 * Takes the game through its life cycle: boot, timed run, stop and the preferences left on disk.
 * Start goes straight to the first scene, while Prepare opens the preference store and leaves the
 * scene to Boot. The fixture gives each test a data folder of its own and deletes it afterwards,
 * so saved preferences do not leak from one test into the next.
 */
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.content = zuv::test::EngineFixture::contentDir();
        options.dataDir = fs::temp_directory_path() / ("zuv-app-" + std::to_string(std::random_device{}()));
        options.seconds = 0.5;
    }
    void TearDown() override { fs::remove_all(options.dataDir); }
    app::GameOptions options;
};

TEST_F(GameAppTest, BootsTheFirstSceneAndRunsForTheGivenTime) {
    app::GameApp game(options);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "InitScene");
    game.Run();
    // A millisecond is far shorter than a frame at 60 per second, so one frame too many would
    // already fail here.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.5, 1e-3);
    game.Stop();
}

// A scripted session sets the device, the settings and the preferences between the two.
TEST_F(GameAppTest, PrepareLeavesTheBootForLater) {
    app::GameApp game(options);
    ASSERT_TRUE(game.Prepare());
    // No scene may be active yet; otherwise the preference set below would come too late for the
    // first scene to see.
    EXPECT_FALSE(engine::SceneManager::GetActiveScene().IsValid());
    engine::Prefs::SetInt("RACE_COINS_PATH", 7);
    game.Boot();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "InitScene");
    EXPECT_EQ(engine::Prefs::GetInt("RACE_COINS_PATH"), 7) << "the store opened before the boot is the game's";
    game.Stop();
}

// A clean stop keeps what was written in the last frame, even before its save came round.
TEST_F(GameAppTest, StopSavesWhatTheLastFrameWrote) {
    {
        app::GameApp game(options);
        ASSERT_TRUE(game.Start());
        engine::Prefs::SetInt("RACE_COINS_PATH", 500);
        ZUV::NextFrameCall::SavePrefs();
        game.Stop();
    }
    // The app was destroyed at the brace above, so the value has to come back from the data
    // folder. The default of -1 would show that nothing was saved.
    engine::Prefs::Open(options.dataDir);
    EXPECT_EQ(engine::Prefs::GetInt("RACE_COINS_PATH", -1), 500);
    engine::Prefs::Close();
}

TEST_F(GameAppTest, RefusesAFolderWithoutAScenesList) {
    // The folder exists but is empty, so Start has to fail over the missing list and not over a
    // missing directory. It lies inside dataDir so that TearDown removes it too.
    options.content = options.dataDir / "empty";
    fs::create_directories(options.content);
    app::GameApp game(options);
    EXPECT_FALSE(game.Start());
}

TEST_F(GameAppTest, FindsTheShippedContentFromTheProgramsPlace) {
    // The program path does not exist, so the content must be found even when nothing lies beside
    // the program.
    const auto found = app::GameApp::FindContent("/nonexistent/bin/zuv-game");
    ASSERT_TRUE(found);
    EXPECT_TRUE(fs::is_regular_file(*found / "scenes.json"));
}

}  // namespace
