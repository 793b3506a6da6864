/*
 * Polls keys and pads on each call and folds them into one steering value, one throttle value and
 * a brake flag, keeping no state between calls.
 */
#include "engine/DrivingKeys.hpp"

#include <algorithm>

#include "engine/Gamepad.hpp"
#include "engine/Input.hpp"
#include "engine/KeyBindings.hpp"

namespace engine {
namespace {

float KeyAxis(KeyAction less, KeyAction more) {
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return static_cast<float>(KeyBindings::Held(more)) - static_cast<float>(KeyBindings::Held(less));
}

float PadAxis(GamepadButton less, GamepadButton more) {
    return static_cast<float>(Input::GetKey(Gamepad::KeyFor(more))) -
           static_cast<float>(Input::GetKey(Gamepad::KeyFor(less)));
}

}  // namespace

DrivingKeys DrivingKeys::Read() {
    // Sources add up, so they can oppose each other: left key -1 and stick 0.5 give -0.5.
    const float steering = KeyAxis(KeyAction::SteerLeft, KeyAction::SteerRight) +
                           PadAxis(GamepadButton::DpadLeft, GamepadButton::DpadRight) +
                           Gamepad::axis(GamepadAxis::LeftX);
    const float throttle = KeyAxis(KeyAction::Reverse, KeyAction::Gas) + Gamepad::axis(GamepadAxis::RightTrigger) -
                           Gamepad::axis(GamepadAxis::LeftTrigger);
    const bool brake = KeyBindings::Held(KeyAction::Brake) || Input::GetKey(Gamepad::KeyFor(GamepadButton::X)) ||
                       Input::GetKey(Gamepad::KeyFor(GamepadButton::RightShoulder));
    // Sums can pass the range: right key 1 plus stick 0.5 is 1.5, cut to 1.
    return {std::clamp(steering, -1.0f, 1.0f), std::clamp(throttle, -1.0f, 1.0f), brake};
}

}  // namespace engine
