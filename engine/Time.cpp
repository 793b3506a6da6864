#include "engine/Time.hpp"

#include <algorithm>
#include <limits>

#include "engine/Context.hpp"

namespace engine {

Time::State& Time::state() {
    return Context::Of<State>();
}

float Time::deltaTime() { return static_cast<float>(state().inFixed ? state().fixedDelta : state().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDelta); }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return state().inFixed ? state().fixedTime : state().time; }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
double Time::realtimeSinceStartupAsDouble() { return state().realtime; }
float Time::timeSinceLevelLoad() { return static_cast<float>(state().time - state().levelLoadTime); }
float Time::timeScale() { return state().scale; }
void Time::set_timeScale(float scale) { state().scale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDelta); }
// The part of a step already accumulated carries over to the new length.
void Time::set_fixedDeltaTime(float step) {
    auto& s = state();
    s.fixedElapsed = std::max(0.0, s.fixedElapsed - static_cast<double>(s.fixedSteps) * s.fixedDelta);
    s.fixedSteps = 0;
    s.fixedDelta = std::max(0.0001f, step);
}
float Time::maximumDeltaTime() { return static_cast<float>(state().maximumDelta); }
std::uint64_t Time::frameCount() { return state().frame; }
bool Time::inFixedTimeStep() { return state().inFixed; }

// Counted from the whole elapsed time rather than by subtracting step after step, so that
// rounding never piles up. A float ulp of slack: the step length is a float (1/60f is a little
// over 1/60 s), and without it 60 frames of 1/60 s would have room for only 59 steps.
std::uint64_t Time::State::FixedStepsDue() const {
    return static_cast<std::uint64_t>(fixedElapsed / fixedDelta * (1 + std::numeric_limits<float>::epsilon()));
}

}  // namespace engine
