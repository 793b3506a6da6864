/*
 * The fixture clicks from the menu into the City scene, stops the orbit camera and projects the
 * door to one window pixel, which the test then hovers, clicks and leaves. The highlight is judged
 * by colour in screenshots, the click by the door's state. That pixel is worked out once, so it
 * holds only while the camera stays still.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "gameplay/world/DoorInteraction.hpp"
#include "platform/vehicle/OrbitCamera.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/SdlEvents.hpp"
#include "tests/render/WindowedGame.hpp"

namespace {

// The shipped garage in its window with the orbit held still; the desktop's mouse points at
// the back door where the window shows it.
class GarageDoorWindow : public zuv::test::WindowedGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowedGame::SetUp());
        ASSERT_TRUE(SceneUp("MainMenu"));
        ASSERT_TRUE(engine::Input::Click(engine::SceneObject::Find("PlayButton")));
        ASSERT_TRUE(SceneUp("City"));
        auto* orbit = engine::SceneObject::Find("Main Camera")->GetComponent<platform::vehicle::OrbitCamera>();
        orbit->degreesPerSecond = 0;
        orbit->angle = 0;
        // The camera needs frames to take up the fixed angle before the door is projected through
        // it.
        Frames(3);
        door = engine::SceneObject::Find("GarageDoor")->GetComponent<Gameplay::DoorInteraction>();
        const glm::vec3 shown = engine::Camera::main()->WorldToScreenPoint(door->transform().position());
        x = static_cast<int>(shown.x);
        row = engine::Screen::height() - 1 - static_cast<int>(shown.y);
    }
    static void Mouse(Uint32 type, int x, int y) {
        if (type == SDL_MOUSEMOTION) zuv::test::PushMotion(x, y);
        else zuv::test::PushButton(type, x, y);
    }
    // The door's middle in the picture is mostly green.
    bool GreenIn(const zuv::test::Picture& shot) const {
        const glm::vec3 seen = shot.Mean(x - 3, row - 3, x + 4, row + 4);
        // A mean of (40, 120, 50) passes, as 120 exceeds 80 and 100; (70, 120, 50) fails on red,
        // which doubles to 140.
        return seen.g > 2 * seen.r && seen.g > 2 * seen.b;
    }

    Gameplay::DoorInteraction* door = nullptr;
    int x = 0, row = 0;
};

TEST_F(GarageDoorWindow, TheDoorTurnsGreenUnderTheMouseAndATapOpensIt) {
    // Taken before the mouse moves, to show that the green comes from hovering.
    EXPECT_FALSE(GreenIn(Shot("door.png")));
    Mouse(SDL_MOUSEMOTION, x, row);
    Frames(2);
    EXPECT_TRUE(GreenIn(Shot("door-hovered.png")));
    Mouse(SDL_MOUSEBUTTONDOWN, x, row);
    Mouse(SDL_MOUSEBUTTONUP, x, row);
    Frames(2);
    EXPECT_EQ(door->state, Gameplay::DoorState::inProcess);
    // Near the top-left corner, away from the door.
    Mouse(SDL_MOUSEMOTION, 5, 5);
    Frames(2);
    EXPECT_FALSE(GreenIn(Shot("door-left.png")));
}

}  // namespace
