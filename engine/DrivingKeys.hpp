#pragma once

namespace engine {

/// A driver's controls as a keyboard gives them: arrows or WASD steer and pedal, space brakes.
/// A vehicle reads them as a phone's on-screen pedals and wheel would be read.
struct DrivingKeys {
    float steering = 0;  ///< -1 full left … 1 full right
    float throttle = 0;  ///< -1 full reverse … 1 full ahead
    bool brake = false;

    /// The keys held in this frame.
    static DrivingKeys Read();
};

}  // namespace engine
