#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"

namespace ZUV {

/// A frame-routine body that moves a float or a 3-vector towards a target at constant
/// speed, one step per frame, with loops, back-and-forth runs and completion actions.
/// Exceptions from its handlers are not caught: they end the routine.
class DoSmoothInstruction : public engine::IEnumerator {
public:
    /// Moves `current` to `target` in `duration` seconds, telling `onChange` every step;
    /// a duration of 0 or less jumps to the target on the first step.
    DoSmoothInstruction(float current, float target, float duration, engine::Delegate<void(float)> onChange);
    DoSmoothInstruction(glm::vec3 current, glm::vec3 target, float duration,
                        engine::Delegate<void(glm::vec3)> onChange);

    /// Adds an action called once when the last run ends.
    DoSmoothInstruction& OnComplete(const engine::Action& complete);
    /// Steps by the real frame time instead of the scaled one.
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    /// `loopCount` runs in all (negative: endless); `likeYoyo` turns back at each end.
    DoSmoothInstruction& SetLoop(int loopCount = -1, bool likeYoyo = false);
    /// Runs from the target back to the current value.
    DoSmoothInstruction& From();

    bool MoveNext() override;
    engine::Yield Current() const override { return {}; }
    void Reset() override {}

    glm::vec3 startValue{0};
    glm::vec3 current{0};
    glm::vec3 target{0};
    float multiplier = 0;
    bool likeVector = false;
    bool unscaledTime = false;
    int loopCount = 0;
    bool likeYoyo = false;
    std::vector<engine::Action> complete;
    engine::Delegate<void(float)> changeFloat;
    engine::Delegate<void(glm::vec3)> changeVector;

private:
    static float SpeedOver(glm::vec3 from, glm::vec3 to, float duration);
    void StepTowardsTarget();
    bool StartNextRun();
};

}  // namespace ZUV
