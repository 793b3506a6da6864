#pragma once

namespace platform::vehicle {

/// What a driver asks of a car in one step.
struct VehicleInput {
    float throttle = 0;  ///< -1 full reverse … 1 full ahead
    float brake = 0;     ///< 0 … 1
    float steering = 0;  ///< -1 full left … 1 full right
};

/// How the player's car is driven: keys only, or the on-screen touch controls as well.
enum class ControllerMode { Keyboard, TouchScreen };

/// The on-screen touch controls of the driving screen.
enum class TouchControl { Gas, Brake, Left, Right };

/// The player's controls: keys (arrows/WASD, space), the touch controls in touch-screen mode,
/// and a held value a scripted driver sets. Main thread only.
class PlayerInput {
public:
    /// The controls as the player's car reads them in this step (held value first).
    static VehicleInput Read();

    /// A touch control pressed or released (the driving screen's buttons call these).
    static void SetTouch(TouchControl control, bool pressed);
    static bool touched(TouchControl control);

    /// A scripted driver's controls, used instead of keys and touches until released.
    static void Hold(VehicleInput input);
    static void Release();
};

}  // namespace platform::vehicle
