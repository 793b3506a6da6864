/*
 * Supplies frame times, either a fixed step plus any added time or the measured steady clock.
 */
#include "engine/Clock.hpp"

#include <thread>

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

// Leaves last_ alone, so the time slept is counted by the next NextFrame().
void WallClock::Block(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
