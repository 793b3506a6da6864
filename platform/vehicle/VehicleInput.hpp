#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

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
ENGINE_ENUM(TouchControl, std::int32_t, Gas, Brake, Left, Right)

}  // namespace platform::vehicle
