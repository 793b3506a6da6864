#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "app/ScriptSession.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "ui_services/ServiceMessage.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

namespace fs = std::filesystem;
using zuv::test::Picture;
using zuv::test::PictureArea;

// The shipped game in a 540×960 window, on the simulated clock so that frames are exact.
class ShippedScreens : public ::testing::Test {
protected:
    void SetUp() override {
        options.content = app::GameApp::FindContent("/proc/self/exe").value_or("");
        options.dataDir = fs::temp_directory_path() / ("zuv-screens-" + std::to_string(std::random_device{}()));
        options.window = true;
        game = std::make_unique<app::GameApp>(options);
        ASSERT_TRUE(game->Start());
        ASSERT_TRUE(game->windowed()) << "no window could be opened";
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(options.dataDir);
    }

    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i, game->Frame())
            if (done()) return true;
        return done();
    }
    // The menu is up once its scene is loaded and the fade has lifted.
    void ReachMenu() {
        ASSERT_TRUE(FramesUntil([] {
            return engine::SceneManager::GetActiveScene().name() == "MainMenu" &&
                   !ZUV::SceneManagement::SceneLoaderBase::IsLoadingLevel() && !engine::SceneObject::Find("FadeScreen");
        }));
    }
    Picture Shot(const char* name) {
        const fs::path file = options.dataDir / name;
        EXPECT_TRUE(game->Screenshot(file));
        return Picture::Read(file);
    }
    static std::array<int, 4> AreaOf(const char* object, int inset) {
        const engine::SceneObject* found = engine::SceneObject::Find(object);
        EXPECT_NE(found, nullptr) << object;
        return found ? PictureArea(found->rect()->GetWorldCorners(), engine::Screen::height(), inset)
                     : std::array<int, 4>{};
    }

    app::GameOptions options;
    std::unique_ptr<app::GameApp> game;
};

TEST_F(ShippedScreens, MainMenuShowsItsButtonsAndTitle) {
    ReachMenu();
    const Picture menu = Shot("menu.png");
    ASSERT_EQ(menu.width(), 540);
    ASSERT_EQ(menu.height(), 960);

    // The play button's colour [0.2, 0.5, 0.9] fills its left end, clear of the label.
    const auto [bx0, by0, bx1, by1] = AreaOf("PlayButton", 3);
    const glm::vec3 button = menu.Mean(bx0, by0, bx0 + 40, by1);
    EXPECT_NEAR(button.r, 0.2f * 255, 3);
    EXPECT_NEAR(button.g, 0.5f * 255, 3);
    EXPECT_NEAR(button.b, 0.9f * 255, 3);

    // The title is drawn in its dark grey: a share of its box, not all of it, and none below.
    const auto [tx0, ty0, tx1, ty1] = AreaOf("Title", 0);
    const glm::vec3 ink(50, 50, 50);
    const int area = (tx1 - tx0) * (ty1 - ty0);
    const int inked = menu.Count(tx0, ty0, tx1, ty1, ink, 25);
    EXPECT_GT(inked, area / 30);
    EXPECT_LT(inked, area / 2);
    EXPECT_EQ(menu.Count(tx0, ty1 + 20, tx1, ty1 + 60, ink, 25), 0);
}

TEST_F(ShippedScreens, FadeDarkensTheScreenByItsAlpha) {
    ReachMenu();
    const Picture before = Shot("menu.png");
    const glm::vec3 corner = before.Mean(5, 5, 60, 60);

    // The player clicks the play button where it is drawn; the change to level1 fades out.
    const auto [x0, y0, x1, y1] = AreaOf("PlayButton", 0);
    ASSERT_NE(engine::UiRaycaster::Click({(x0 + x1) / 2.0f, engine::Screen::height() - (y0 + y1) / 2.0f}), nullptr);
    const engine::OpacityGroup* fade = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        const engine::SceneObject* screen = engine::SceneObject::Find("FadeScreen");
        fade = screen ? screen->GetComponent<engine::OpacityGroup>() : nullptr;
        return fade && fade->alpha > 0.35f && fade->alpha < 0.75f;
    }));
    const float alpha = fade->alpha;
    const glm::vec3 dimmed = Shot("fade.png").Mean(5, 5, 60, 60);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(dimmed[c], corner[c] * (1 - alpha), 3) << "channel " << c;
}

// The panel dims the screen behind its light box; the service message is a dark strip of
// white text at the bottom.
TEST_F(ShippedScreens, WarningPanelAndServiceMessageLookLikeWhatTheyAre) {
    ReachMenu();
    const glm::vec3 corner = Shot("menu.png").Mean(5, 5, 60, 60);
    ZUV::WarningPanel::ShowNoConnection();
    ZUV::ServiceMessage::Show("Нет соединения");
    for (int i = 0; i < 30; ++i) game->Frame();
    const Picture shown = Shot("panel.png");

    const glm::vec3 dimmed = shown.Mean(5, 5, 60, 60);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(dimmed[c], corner[c] * 0.4f, 3) << "channel " << c;
    const auto [bx0, by0, bx1, by1] = AreaOf("Box", 0);
    EXPECT_GT(shown.Count(bx0, by0, bx1, by1, glm::vec3(0.95f * 255), 2), (bx1 - bx0) * (by1 - by0) / 2);

    const auto [mx0, my0, mx1, my1] = AreaOf("ServiceMessage", 0);
    EXPECT_GT(shown.Count(mx0, my0, mx1, my1, glm::vec3(255), 40), 100);  // the Cyrillic letters
}

// A session in a window plays on the simulated clock and writes what it shows.
TEST(WindowedSession, ScreenshotCommandWritesTheFrameShown) {
    app::GameOptions options;
    options.content = app::GameApp::FindContent("/proc/self/exe").value_or("");
    options.window = true;
    const fs::path file =
        fs::temp_directory_path() / ("zuv-session-" + std::to_string(std::random_device{}()) + ".png");
    std::ostringstream out;
    const int status = app::ScriptSession(options, out)
                           .Play("run until scene MainMenu timeout 5s\nrun 1s\nscreenshot " + file.string() +
                                 "\nexpect scene MainMenu\n");
    EXPECT_EQ(status, app::ScriptSession::kPassed) << out.str();
    const Picture shot = Picture::Read(file);
    EXPECT_EQ(shot.width(), 540);
    EXPECT_EQ(shot.height(), 960);
    fs::remove(file);
}

// Where there is no display the game runs headless and says so.
TEST(NoDisplay, TheGameRunsHeadlessSayingSo) {
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    app::GameOptions options;
    options.content = app::GameApp::FindContent("/proc/self/exe").value_or("");
    options.dataDir = fs::temp_directory_path() / ("zuv-nodisplay-" + std::to_string(std::random_device{}()));
    options.window = true;
    options.seconds = 0.1;
    testing::internal::CaptureStderr();
    {
        app::GameApp game(options);
        ASSERT_TRUE(game.Start());
        EXPECT_FALSE(game.windowed());
        EXPECT_TRUE(game.Run());
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no window (no display); running headless"));
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    fs::remove_all(options.dataDir);
}

}  // namespace
