#include "engine/Clock.hpp"

namespace engine {

double SimulatedClock::NextFrame() {
    const double elapsed = step_ + extra_;
    extra_ = 0;
    return elapsed;
}

WallClock::WallClock() : last_(std::chrono::steady_clock::now()) {}

double WallClock::NextFrame() {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return elapsed;
}

}  // namespace engine
