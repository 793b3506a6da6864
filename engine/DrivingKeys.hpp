#pragma once

namespace engine {

/// A driver's controls as the keyboard and game controllers give them: the keys chosen for
/// steering, the pedals and the brake (`KeyBindings`), a pad's left stick and d-pad to steer,
/// its right trigger for gas and left for reverse, X or the right shoulder to brake.
/// A vehicle reads them as a phone's on-screen pedals and wheel would be read.
struct DrivingKeys {
    float steering = 0;  ///< -1 full left … 1 full right
    float throttle = 0;  ///< -1 full reverse … 1 full ahead
    bool brake = false;

    /// The keys and pads held in this frame.
    static DrivingKeys Read();
};

}  // namespace engine
