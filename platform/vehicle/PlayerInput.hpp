#pragma once

#include "platform/vehicle/VehicleInput.hpp"

namespace platform::vehicle {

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
