/*
 * Runs two games in one process and checks that playing one leaves the other alone. They get
 * unequal numbers of frames, and coins are added under the first one's context. Static calls such
 * as GetCoins act on the current context, so each reading is made inside a Scope for the game it
 * concerns.
 */
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "engine/Context.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace {

namespace fs = std::filesystem;

// Two games of the shipped content in one process, each in its own context: what one plays
// (frames, scenes, coins) leaves the other as it was.
TEST(TwoGamesTest, RunSideBySideWithoutSharingState) {
    const auto content = app::GameApp::FindContent({});
    ASSERT_TRUE(content);
    const fs::path data = fs::temp_directory_path() / ("zuv-two-games-" + std::to_string(std::random_device{}()));
    auto options = [&](const char* name) {
        app::GameOptions o;
        o.content = *content;
        o.dataDir = data / name;
        return o;
    };
    {
        // The enclosing block destroys both games before their shared parent folder is removed.
        app::GameApp first(options("first")), second(options("second"));
        ASSERT_TRUE(first.Start());
        ASSERT_TRUE(second.Start());
        for (int frame = 0; frame < 180; ++frame) {
            first.Frame();
            // Frames 0 and 1 run both games, the other 178 only the first, hence the expected
            // counts of 180 and 2.
            if (frame < 2) second.Frame();
        }
        {
            const engine::Context::Scope scope(first.context());
            Race::RaceCoinsSystem::AddCoins(300);
        }
        struct Expected {
            app::GameApp* game;
            std::uint64_t frames;
        };
        // The second game's balance serves as the baseline, so the test need not know how many
        // coins a new game starts with.
        int coinsOfSecond = 0;
        for (const Expected& e : {Expected{&first, 180}, Expected{&second, 2}}) {
            const engine::Context::Scope scope(e.game->context());
            EXPECT_EQ(engine::Time::frameCount(), e.frames);
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), e.game == &first ? "MainMenu" : "InitScene")
                << "the first game reached the menu; the second, two frames on, did not";
            if (e.game == &second) coinsOfSecond = Race::RaceCoinsSystem::GetCoins();
        }
        const engine::Context::Scope scope(first.context());
        EXPECT_EQ(Race::RaceCoinsSystem::GetCoins(), coinsOfSecond + 300) << "only the first game earned them";
        EXPECT_TRUE(first.Stop());
        // This scope nests in the first game's; they unwind in reverse order, before either game
        // is destroyed.
        const engine::Context::Scope other(second.context());
        EXPECT_TRUE(second.Stop());
    }
    fs::remove_all(data);
}

}  // namespace
