#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ObjectPath.hpp"
#include "engine/Camera.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/WindowedGame.hpp"

namespace {

using zuv::test::Contrast;
using zuv::test::Picture;

engine::SceneObject* Object(const std::string& path) {
    const auto parsed = app::ObjectPath::Parse(path);
    return parsed ? parsed->Find() : nullptr;
}

// The first race in the window, the follow camera settled behind the car.
class RaceScreenWindow : public zuv::test::WindowedGame {
protected:
    void StartRace() {
        ASSERT_TRUE(SceneUp("MainMenu"));
        ZUV::SceneManagement::SceneLoaderBase::SwitchToScene("level1");
        ASSERT_TRUE(SceneUp("level1"));
        Frames(60);
    }

    // A widget's rectangle in the picture (pixels from the top-left).
    static std::array<int, 4> Area(const std::string& path) {
        const engine::SceneObject* widget = Object(path);
        EXPECT_NE(widget, nullptr) << path;
        if (!widget) return {0, 0, 0, 0};
        return zuv::test::PictureArea(widget->rect()->GetWorldCorners(), engine::Screen::height());
    }

    // Each text is drawn in its colour, which stands out at least 4.5:1 from what lies behind it:
    // the picture's strips just inside the top and bottom of its rectangle, where no glyph reaches.
    static void ExpectReadable(const Picture& shot, const std::vector<std::string>& texts) {
        for (const std::string& path : texts) {
            SCOPED_TRACE(path);
            const engine::SceneObject* widget = Object(path);
            ASSERT_NE(widget, nullptr);
            ASSERT_TRUE(widget->activeInHierarchy());
            const engine::Color c = widget->GetComponent<engine::Text>()->color;
            const glm::vec3 ink(c.r * 255, c.g * 255, c.b * 255);
            const auto [x0, y0, x1, y1] = Area(path);
            const glm::vec3 behind =
                (shot.Mean(x0 + 2, y0 + 1, x1 - 2, y0 + 3) + shot.Mean(x0 + 2, y1 - 3, x1 - 2, y1 - 1)) / 2.0f;
            EXPECT_GE(Contrast(ink, behind), 4.5) << "ink " << ink.r << "," << ink.g << "," << ink.b << " on "
                                                  << behind.r << "," << behind.g << "," << behind.b;
            EXPECT_GT(shot.Count(x0, y0, x1, y1, ink, 40), 20) << "the text is drawn";
        }
    }
};

// As the car nears a gate, however close, its label (while it shows at all) stays a readable
// size on screen and clear of the title, the coins and the race's numbers.
TEST_F(RaceScreenWindow, AGatesLabelStaysBoundedAndClearOfTheScreensTexts) {
    StartRace();
    platform::vehicle::CarController* car = platform::vehicle::VehicleManager::playerVehicle();
    ASSERT_NE(car, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float width = static_cast<float>(engine::Screen::width());
    const int height = engine::Screen::height();
    int shown = 0;
    const auto check = [&](const std::string& gate) {
        const engine::SceneObject* text = Object("Checkpoints/" + gate + "/Label/Text");
        ASSERT_NE(text, nullptr);
        if (!text->activeInHierarchy() || text->GetComponent<engine::Text>()->color.a < 0.02f) return;
        std::array<glm::vec3, 4> corners = text->rect()->GetWorldCorners();
        for (glm::vec3& c : corners) c = camera->WorldToScreenPoint(c);
        if (std::any_of(corners.begin(), corners.end(), [](const glm::vec3& c) { return c.z <= 0; })) return;
        const auto [x0, y0, x1, y1] = zuv::test::PictureArea(corners, height);
        ++shown;
        EXPECT_LT(x1 - x0, width * 0.8f) << gate << " label " << x0 << "," << y0 << " " << x1 << "," << y1;
        for (const char* widget : {"Canvas/Title", "Canvas/CoinsPanel", "Canvas/RaceHud", "Canvas/PauseButton"}) {
            const auto [wx0, wy0, wx1, wy1] = Area(widget);
            EXPECT_FALSE(x0 < wx1 && wx0 < x1 && y0 < wy1 && wy0 < y1)
                << gate << " label " << x0 << "," << y0 << " " << x1 << "," << y1 << " over " << widget;
        }
    };
    check("Checkpoint_0");
    check("Checkpoint_1");
    const engine::Transform& gate = Object("Checkpoints/Checkpoint_2")->transform();
    for (const float distance : {45.0f, 35.0f, 28.0f, 22.0f, 18.0f, 14.0f, 10.0f, 6.0f, 3.0f}) {
        SCOPED_TRACE(distance);
        car->transform().set_position(gate.position() - gate.forward() * distance + glm::vec3(0, -1, 0));
        car->transform().set_rotation(gate.rotation());
        if (engine::Rigidbody* body = car->body()) body->velocity = body->angularVelocity = {0, 0, 0};
        Frames(40);
        check("Checkpoint_2");
        check("Checkpoint_3");
    }
    EXPECT_GT(shown, 3) << "the labels show from afar";
}

// The race's numbers, the pedals' arrows, the pause panel's advert offer and the win panel's
// reward and time stand out from what is drawn behind them.
TEST_F(RaceScreenWindow, TheRacesTextsStandOutFromWhatIsBehindThem) {
    StartRace();
    ExpectReadable(
        Shot("race-hud.png"),
        {"Canvas/RaceHud/Checkpoints/Label", "Canvas/RaceHud/Checkpoints/Value", "Canvas/RaceHud/Time/Label",
         "Canvas/RaceHud/Time/Value", "Canvas/TouchControls/LeftButton/Label", "Canvas/TouchControls/RightButton/Label",
         "Canvas/TouchControls/BrakeButton/Label", "Canvas/TouchControls/GasButton/Label"});
    ZUV::PauseManager::SetPause(true);
    Frames(30);
    ExpectReadable(Shot("race-pause.png"), {"Canvas/PausePanel/Box/WatchAdButton/Label"});
    ZUV::PauseManager::SetPause(false);
    Frames(30);
    Object("Canvas/WinPanel")->SetActive(true);
    Frames(2);
    ExpectReadable(Shot("race-won.png"), {"Canvas/WinPanel/Box/Reward/Label", "Canvas/WinPanel/Box/Reward/Value",
                                          "Canvas/WinPanel/Box/Time/Label", "Canvas/WinPanel/Box/Time/Value"});
}

}  // namespace
