#include <string>

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "app/GameApp.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/SdlEvents.hpp"
#include "tests/render/WindowedGame.hpp"

namespace {

using platform::vehicle::PlayerInput;
using platform::vehicle::TouchControl;
using platform::vehicle::VehicleManager;

// The shipped game in its window, driven off from the garage in the first car; then the mouse
// is held on the driving screen's gas button where the window shows it.
class TouchControlsWindow : public zuv::test::WindowedGame {
protected:
    // A left button event at the window point showing the centre of `object`.
    static void MouseOn(Uint32 type, const engine::SceneObject& object) {
        const auto corners = object.rect()->GetWorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
        zuv::test::PushButton(type, static_cast<int>(centre.x), engine::Screen::height() - 1 - static_cast<int>(centre.y));
    }
};

TEST_F(TouchControlsWindow, TheMouseHeldOnTheGasButtonDrivesTheCarForward) {
    ASSERT_TRUE(SceneUp("MainMenu"));
    ASSERT_TRUE(engine::Input::Click(engine::SceneObject::Find("PlayButton")));
    ASSERT_TRUE(SceneUp("City"));
    Frames(30);
    ASSERT_TRUE(engine::Input::Click(engine::SceneObject::Find("ShopButton")));
    Frames(2);
    platform::vehicle::CarController* car = VehicleManager::playerVehicle();
    ASSERT_NE(car, nullptr);
    const engine::SceneObject* gas = engine::SceneObject::Find("GasButton");
    ASSERT_NE(gas, nullptr);
    ASSERT_TRUE(gas->activeInHierarchy());
    const glm::vec3 start = car->position(), forward = car->transform().forward();

    // The pedals show in their colours (a little of the city through them) around their arrows.
    const zuv::test::Picture shot = Shot("driving.png");
    for (const char* name : {"GasButton", "BrakeButton"}) {
        const engine::Color paint = engine::SceneObject::Find(name)->GetComponent<engine::Image>()->color;
        const glm::vec3 colour = glm::vec3(paint.r, paint.g, paint.b) * 255.0f;
        const auto [x0, y0, x1, y1] = zuv::test::PictureArea(engine::SceneObject::Find(name)->rect()->GetWorldCorners(),
                                                             engine::Screen::height(), 4);
        EXPECT_GT(shot.Count(x0, y0, x1, y1, colour, 50), (x1 - x0) * (y1 - y0) / 2) << name;
    }

    MouseOn(SDL_MOUSEBUTTONDOWN, *gas);
    Frames(120);
    EXPECT_TRUE(PlayerInput::touched(TouchControl::Gas));
    EXPECT_GT(car->speed(), 10);
    EXPECT_GT(glm::dot(car->position() - start, forward), 3) << "ahead of where it stood";

    MouseOn(SDL_MOUSEBUTTONUP, *gas);
    Frames(2);
    EXPECT_FALSE(PlayerInput::touched(TouchControl::Gas));
}

}  // namespace
