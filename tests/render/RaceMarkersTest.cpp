#include <array>

#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "app/ObjectPath.hpp"
#include "engine/Camera.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/WindowedGame.hpp"

namespace {

using zuv::test::Picture;

// The shipped game in a window, in the first race.
class RaceMarkers : public zuv::test::WindowedGame {
protected:
    // The first race, once the follow camera has settled behind the car.
    Picture RaceShot() {
        EXPECT_TRUE(SceneUp("MainMenu"));
        ZUV::SceneManagement::SceneLoaderBase::SwitchToScene("level1");
        EXPECT_TRUE(SceneUp("level1"));
        Frames(60);
        return Shot("race.png");
    }
};

// The first gate after the start (the start gate frames the whole screen) stands in its cyan
// where the camera shows it: far more green and blue than red, which neither the sky, the grass
// nor the road has.
TEST_F(RaceMarkers, TheNextGateIsDrawnWhereTheCameraShowsIt) {
    const Picture shot = RaceShot();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (const char* part :
         {"Checkpoints/Checkpoint_1/PostL", "Checkpoints/Checkpoint_1/PostR", "Checkpoints/Checkpoint_1/Banner"}) {
        SCOPED_TRACE(part);
        const engine::SceneObject* marker = app::ObjectPath::Parse(part)->Find();
        ASSERT_NE(marker, nullptr);
        const glm::vec3 p = camera->WorldToScreenPoint(marker->transform().position());
        ASSERT_GT(p.z, 0) << "in front of the camera";
        const int x = static_cast<int>(p.x), y = engine::Screen::height() - static_cast<int>(p.y);
        ASSERT_TRUE(x > 2 && x < shot.width() - 2 && y > 2 && y < shot.height() - 2) << x << "," << y;
        const glm::vec3 colour = shot.Mean(x - 1, y - 1, x + 1, y + 1);  // a far post is a few pixels wide
        EXPECT_LT(colour.r * 2, colour.g) << colour.r << " " << colour.g << " " << colour.b;
        EXPECT_LT(colour.r * 2, colour.b) << colour.r << " " << colour.g << " " << colour.b;
    }
}

// The next gate's world-space label faces the driver: its dark glyphs stand where the camera
// shows its text, on screen, wide enough to read and not a filled box.
TEST_F(RaceMarkers, TheNextGatesLabelIsReadableWhereTheCameraShowsIt) {
    const Picture shot = RaceShot();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::SceneObject* text = app::ObjectPath::Parse("Checkpoints/Checkpoint_1/Label/Text")->Find();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->activeInHierarchy());
    std::array<glm::vec3, 4> corners = text->rect()->GetWorldCorners();
    for (glm::vec3& c : corners) {
        c = camera->WorldToScreenPoint(c);
        ASSERT_GT(c.z, 0) << "in front of the camera";
    }
    const auto [x0, y0, x1, y1] = zuv::test::PictureArea(corners, engine::Screen::height());
    ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= shot.width() && y1 <= shot.height())
        << x0 << "," << y0 << " " << x1 << "," << y1;
    EXPECT_GT(x1 - x0, shot.width() / 5) << "wide enough to read";
    EXPECT_LT(x1 - x0, shot.width()) << "not filling the view";
    const int glyphs = shot.Count(x0, y0, x1, y1, {50, 50, 50}, 40);
    EXPECT_GT(glyphs, 200);
    EXPECT_LT(glyphs, (x1 - x0) * (y1 - y0) / 2);
}

}  // namespace
