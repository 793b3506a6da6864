#pragma once

#include <cstdint>
#include <string>

namespace app {

/// A span of simulated time in a session: seconds of real time, or a number of frames.
struct Duration {
    enum class Unit { Seconds, Frames };

    double amount = 0;
    Unit unit = Unit::Seconds;

    /// How many frames this lasts at `fps`; seconds are rounded up to whole frames.
    std::int64_t Frames(double fps) const;
    /// "2.5s" or "30 frames".
    std::string ToString() const;
};

}  // namespace app
