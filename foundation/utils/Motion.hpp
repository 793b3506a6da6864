#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Animator;
class OpacityGroup;
}  // namespace engine

namespace ZUV {

/// Constant-speed motion: its steps and rates, animator clip lengths, and opacity fades.
/// Called as Utils::MoveTowards and so on.
class Motion {
public:
    /// `current` moved by `step` towards `target`; the target itself once it is at most one step
    /// away (with slack for float rounding, so that a 1 s run at 60 frames a second takes 60 frames).
    static float MoveTowards(float current, float target, float step);
    /// |target − current| ÷ duration; 0 when duration is 0.
    static float CalcMultiplier(float current, float target, float duration);
    /// The distance between the points ÷ duration; 0 when duration is 0.
    static float CalcMultiplier(glm::vec3 current, glm::vec3 target, float duration);
    /// The length of the animator's first clip named `clipName`; else an error entry and 0.
    static float GetClipLength(const engine::Animator& animator, std::string_view clipName);
    /// A frame routine fading `group` to `target` over `duration` real seconds, switching the
    /// group's object on for a target above 0.99 and off below 0.01 (with `toggle_object`),
    /// then calling `callback`.
    static std::shared_ptr<engine::IEnumerator> FadeAction(engine::OpacityGroup& group, float target, float duration,
                                                           engine::Action callback, bool toggle_object = true);
};

}  // namespace ZUV
