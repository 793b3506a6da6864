/*
 * Checks that a controller's stick, trigger and buttons reach the driving input and the menu focus
 * through the window's event pump. SetUp builds a canvas with one button that counts its clicks,
 * then plugs in a virtual pad. The tests set the pad's state and run Frame, which pumps events
 * before the engine steps, so a change shows only after a frame.
 */
#include <SDL.h>

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/DrivingKeys.hpp"
#include "engine/Gamepad.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/MenuFocus.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "tests/render/WindowFixture.hpp"

namespace {

using engine::Gamepad;

// A controller plugged into the window as SDL's virtual joystick, set as a player's hands would.
class WindowGamepad : public zuv::test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        auto* canvas = engine::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        button = engine::SceneObject::CreateUI("Button", &canvas->transform());
        button->rect()->sizeDelta = {200, 100};
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        Plug();
    }
    // The pad goes before the window does. It is null when already unplugged or never opened.
    void TearDown() override {
        if (pad) Unplug();
        WindowFixture::TearDown();
    }
    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        Frame();
    }
    // The instance id is taken before the close, which makes the handle invalid. Device indexes
    // can shift as pads come and go, so the device to detach is looked up by that id.
    void Unplug() {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        pad = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        Frame();
    }
    // The frame between the two calls lets the engine see the button down; without it the release
    // would overwrite the press unseen.
    void Press(SDL_GameControllerButton which) {
        SDL_JoystickSetVirtualButton(pad, which, SDL_PRESSED);
        Frame();
        SDL_JoystickSetVirtualButton(pad, which, SDL_RELEASED);
        Frame();
    }
    void Frame() {
        ASSERT_TRUE(window->PumpEvents());
        Step();
    }

    SDL_Joystick* pad = nullptr;
    engine::SceneObject* button = nullptr;
    int clicks = 0;
};

TEST_F(WindowGamepad, StickAndTriggerSteerAndPedalUntilUnplugged) {
    EXPECT_EQ(Gamepad::count(), 1);
    // SDL axes run from -32768 to 32767, so -32767 counts as full left and must read as -1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    Frame();
    Frame();
    auto keys = engine::DrivingKeys::Read();
    EXPECT_FLOAT_EQ(keys.steering, -1);
    EXPECT_FLOAT_EQ(keys.throttle, 1);
    EXPECT_TRUE(keys.brake);
    const auto car = platform::vehicle::PlayerInput::Read();  // as the player's car reads it
    EXPECT_FLOAT_EQ(car.steering, -1);
    EXPECT_FLOAT_EQ(car.throttle, 1);
    EXPECT_EQ(car.brake, 1);
    Unplug();
    Frame();
    EXPECT_EQ(Gamepad::count(), 0);
    // Read returns a snapshot, so the keys must be read again once the pad is gone.
    keys = engine::DrivingKeys::Read();
    EXPECT_EQ(keys.steering, 0);
    EXPECT_EQ(keys.throttle, 0);
    EXPECT_FALSE(keys.brake) << "an unplugged pad holds nothing";
    Plug();
    EXPECT_EQ(Gamepad::count(), 1) << "plugged in again";
}

TEST_F(WindowGamepad, DpadFocusesTheButtonAndAPressesIt) {
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(engine::MenuFocus::focused(), button);
    Press(SDL_CONTROLLER_BUTTON_A);
    Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
