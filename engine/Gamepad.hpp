#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"
#include "engine/KeyCode.hpp"

namespace engine {

/// A game controller's buttons, in the order their keys follow `KeyCode::JoystickButton0`.
ENGINE_ENUM(GamepadButton, std::int32_t, A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, LeftStick,
            RightStick, DpadUp, DpadDown, DpadLeft, DpadRight)

/// A game controller's analog inputs: the sticks from -1 to 1 (right and down positive), the
/// triggers from 0 to 1.
ENGINE_ENUM(GamepadAxis, std::int32_t, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger)

/// The game controllers plugged in, read as one: a button of any pad is a key held
/// (`KeyFor`) through `Input`, an axis reads the one pushed furthest. The window feeds it from
/// the device; tests feed it directly. Main thread only.
class Gamepad {
public:
    /// The key a button is held as.
    static KeyCode KeyFor(GamepadButton button);

    /// Device side: pad `id` was plugged in; a pad already known is left as it is.
    static void Connected(int id);
    /// Device side: pad `id` was unplugged; what it held is let go and its axes read 0.
    static void Disconnected(int id);
    /// Device side: a button of pad `id` went down or up.
    static void SetButton(int id, GamepadButton button, bool down);
    /// Device side: an axis of pad `id` moved to `value`.
    static void SetAxis(int id, GamepadAxis axis, float value);

    /// Pads plugged in.
    static int count();
    /// The axis of the pad pushed furthest along it, with the stick's rest wobble read as 0.
    static float axis(GamepadAxis axis);
};

}  // namespace engine
