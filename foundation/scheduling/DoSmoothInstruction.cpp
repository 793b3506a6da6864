/*
 * Moves a value to its target a little per frame and reports it to a handler. Floats travel in the
 * x component of the same vectors that serve 3D values, so both kinds share the arrival test and
 * the loop logic. Each MoveNext steps, reports, then tests for arrival, which means the final
 * value is reported before the completion actions run. The setters return the object so that calls
 * can be chained before it is started.
 */
#include "foundation/scheduling/DoSmoothInstruction.hpp"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/Time.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV {
namespace {

// Closer than this (squared) counts as arrived.
constexpr float kArrived = 9.9999994e-11f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         engine::Delegate<void(float)> onChange)
    : startValue(current, 0, 0), target(target, 0, 0), changeFloat(std::move(onChange)) {
    if (duration > 0) {
        this->current = startValue;
        // Speed in units per second: going from 0 to 10 in 2 seconds gives 5. A speed of 0 makes
        // MoveNext skip the step.
        multiplier = std::abs(target - current) / duration;
    } else {
        this->current = this->target;
    }
}

DoSmoothInstruction::DoSmoothInstruction(glm::vec3 current, glm::vec3 target, float duration,
                                         engine::Delegate<void(glm::vec3)> onChange)
    : startValue(current), target(target), changeVector(std::move(onChange)) {
    if (duration > 0) {
        this->current = current;
        multiplier = SpeedOver(current, target, duration);
        likeVector = true;
    } else {
        this->current = target;
    }
}

float DoSmoothInstruction::SpeedOver(glm::vec3 from, glm::vec3 to, float duration) {
    return glm::distance(from, to) / duration;
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(const engine::Action& action) {
    if (action) complete.push_back(action);
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int count, bool yoyo) {
    // Stores the runs that remain after the first: 3 becomes 2, while 0 stays a single run and a
    // negative count stays endless.
    loopCount = count > 0 ? count - 1 : count;
    likeYoyo = yoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

bool DoSmoothInstruction::MoveNext() {
    if (multiplier != 0) StepTowardsTarget();
    if (changeFloat) changeFloat(current.x);
    if (changeVector) changeVector(current);
    const glm::vec3 left = target - current;
    if (glm::dot(left, left) >= kArrived) return true;
    return StartNextRun();
}

void DoSmoothInstruction::StepTowardsTarget() {
    const float step = (unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) * multiplier;
    if (likeVector) {
        // The one-step rule on the distance left.
        const float distance = glm::distance(current, target);
        // With 10 left and a step of 3, the position moves 3 along the direction to the target.
        // With 2 left, the step covers the whole distance and the target is taken exactly, so
        // there is no overshoot and no division by a zero distance.
        if (Utils::MoveTowards(0, distance, step) == distance) current = target;
        else current += (target - current) / distance * step;
        return;
    }
    current.x = Utils::MoveTowards(current.x, target.x, step);
}

// At the target: completes on the last run, else begins the next one.
bool DoSmoothInstruction::StartNextRun() {
    if (loopCount == 0) {
        const auto actions = complete;  // an action may add another
        for (const engine::Action& action : actions) action();
        return false;
    }
    // Swaps the ends of the run: after 0 to 10, the target is 0 and the start is 10.
    if (likeYoyo) {
        target = startValue;
        startValue = current;
    } else {
        current = startValue;
    }
    // A negative count is left as it is, so it never reaches the 0 that ends the loop.
    if (loopCount > 0) --loopCount;
    return true;
}

}  // namespace ZUV
