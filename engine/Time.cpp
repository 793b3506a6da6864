#include "engine/Time.hpp"

#include <algorithm>

#include "engine/ClassState.hpp"

namespace engine {

Time::State& Time::state() {
    return ClassState::Of<State>();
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
void Time::set_fixedDeltaTime(float step) { state().fixedDelta = std::max(0.0001f, step); }
float Time::maximumDeltaTime() { return static_cast<float>(state().maximumDelta); }
std::uint64_t Time::frameCount() { return state().frame; }
bool Time::inFixedTimeStep() { return state().inFixed; }

}  // namespace engine
