/*
 * Plays a short session in a real window by queueing SDL events, then replays the recording
 * without a window to check that it reaches the same end. The fixture gives each test its own
 * temporary directory for game data and the recorded script. Pushed events only wait in SDL's
 * queue, so the test runs frames after each one to let the game take it in. The recording is read
 * back as text once the game has stopped, gets one more expectation, and goes to a script session.
 */
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "app/ScriptSession.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/SdlEvents.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A play in the window, recorded through the desktop's own events, plays back headless.
class SessionRecording : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zuv-record-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        options.content = app::GameApp::FindContent("/proc/self/exe").value_or("");
        options.dataDir = dir / "data";
        options.window = true;
        // The playback is given this same seed, so that both runs draw the same random numbers.
        options.seed = 7;
        options.record = dir / "play.session";
    }
    void TearDown() override { fs::remove_all(dir); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Frame();
    }
    void MenuUp() {
        // Ready means the menu scene is active, no level is loading and the fade object is gone.
        // After 900 frames the loop gives up without failing.
        for (int i = 0; i < 900 && !(engine::SceneManager::GetActiveScene().name() == "MainMenu" &&
                                     !ZUV::SceneManagement::SceneLoaderBase::IsLoadingLevel() &&
                                     !engine::SceneObject::Find("FadeScreen"));
             ++i)
            game->Frame();
    }
    // The left button down and up at the centre of `path`'s rectangle, as the desktop tells it.
    static void ClickAt(const char* name) {
        engine::SceneObject* target = engine::SceneObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        // Corners 0 and 2 are diagonally opposite, so their average is the centre.
        const auto corners = target->rect()->GetWorldCorners();
        const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
        // Corners count up from the bottom, mouse rows down from the top: with a height of 960, a
        // centre at 100 becomes row 859.
        const int y = engine::Screen::height() - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) zuv::test::PushButton(type, x, y);
    }

    fs::path dir;
    app::GameOptions options;
    std::unique_ptr<app::GameApp> game;
};

TEST_F(SessionRecording, APlayInTheWindowPlaysBackHeadlessToTheSameEnd) {
    game = std::make_unique<app::GameApp>(options);
    ASSERT_TRUE(game->Start());
    ASSERT_TRUE(game->windowed()) << "no window could be opened";
    MenuUp();
    ClickAt("SettingsButton");
    Frames(10);
    ClickAt("MusicSlider");  // halves the music's volume
    Frames(3);
    zuv::test::PushKey(SDL_KEYDOWN, SDLK_w);
    Frames(4);
    zuv::test::PushKey(SDL_KEYUP, SDLK_w);
    Frames(2);
    // Stopping and destroying the game comes before the script is read and a second game is
    // played.
    ASSERT_TRUE(game->Stop());
    game.reset();

    std::ifstream in(options.record);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    EXPECT_THAT(script, HasSubstr("device width=540 height=960\nstart\n"));
    EXPECT_THAT(script, HasSubstr("run until scene MainMenu"));
    EXPECT_THAT(script, HasSubstr("pointer down "));
    EXPECT_THAT(script, HasSubstr("keydown W\nrun "));
    EXPECT_THAT(script, HasSubstr("keyup W\nrun "));
    EXPECT_THAT(script, HasSubstr("expect scene MainMenu\n"));
    EXPECT_THAT(script, HasSubstr("expect prefs RACE_COINS_PATH"));

    // The drag's effect, which only a faithful playback reproduces.
    std::ofstream(options.record, std::ios::app) << "expect prefs zuvgroupvolumeMUSIC below 0.6\n";
    // Only content and seed carry over; window, record and dataDir keep their defaults.
    app::GameOptions headless;
    headless.content = options.content;
    headless.seed = options.seed;
    std::ostringstream out;
    // The temporary stream above closed at the end of its statement, so the added expectation is
    // in the file by now.
    EXPECT_EQ(app::ScriptSession(headless, out).PlayFile(options.record), app::ScriptSession::kPassed) << out.str();
    EXPECT_THAT(out.str(), HasSubstr("0 failed"));
}

}  // namespace
