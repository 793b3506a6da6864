#include "foundation/utils/Motion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/Animator.hpp"
#include "engine/Log.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/Time.hpp"

namespace ZUV {

// Every step of a constant-speed run rounds the value by up to half a float ulp, and a run of
// values up to `span` has taken at most span / step steps: that much slack (never more than half
// a step) keeps rounding from costing a run an extra frame.
float Motion::MoveTowards(float current, float target, float step) {
    const float gap = target - current;
    const float span = std::max({std::abs(current), std::abs(target), 1.0f});
    const float drift = std::min(0.5f * std::numeric_limits<float>::epsilon() * span * (span / step), 0.5f * step);
    return std::abs(gap) <= step + drift ? target : current + std::copysign(step, gap);
}

float Motion::CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Motion::CalcMultiplier(glm::vec3 current, glm::vec3 target, float duration) {
    return duration == 0 ? 0 : glm::distance(current, target) / duration;
}

float Motion::GetClipLength(const engine::Animator& animator, std::string_view clipName) {
    for (const auto& clip : animator.animationClips())
        if (clip.name == clipName) return clip.length;
    engine::Log::Error("Animator [" + animator.name() + "] have no clip with name: " + std::string(clipName));
    return 0;
}

namespace {

// The body of Motion::FadeAction. A group destroyed mid-fade ends the routine without the
// callback, since the fade never reached its target.
class FadeRoutine final : public engine::IEnumerator {
public:
    FadeRoutine(engine::OpacityGroup& group, float target, float duration, engine::Action callback, bool toggle)
        : group_(&group), target_(std::clamp(target, 0.0f, 1.0f)), duration_(duration),
          callback_(std::move(callback)), toggle_(toggle) {}

    bool MoveNext() override {
        engine::OpacityGroup* group = group_.get();
        if (finished_ || !group) return false;
        if (!started_) Begin(*group);
        if (group->alpha != target_) {
            Approach(*group);
            return true;
        }
        Finish(*group);
        return false;
    }
    engine::Yield Current() const override { return {}; }
    void Reset() override { started_ = finished_ = false; }

private:
    void Begin(engine::OpacityGroup& group) {
        started_ = true;
        if (target_ > 0.99f && toggle_) group.gameObject().SetActive(true);
        if (duration_ <= 0) group.alpha = target_;
        speed_ = duration_ > 0 ? std::abs(target_ - group.alpha) / duration_ : 0;
    }
    void Approach(engine::OpacityGroup& group) const {
        group.alpha = Motion::MoveTowards(group.alpha, target_, engine::Time::unscaledDeltaTime() * speed_);
    }
    void Finish(engine::OpacityGroup& group) {
        finished_ = true;
        if (toggle_ && target_ < 0.01f) group.gameObject().SetActive(false);
        if (callback_) callback_();
    }

    engine::Ref<engine::OpacityGroup> group_;
    float target_, duration_;
    engine::Action callback_;
    bool toggle_;
    float speed_ = 0;
    bool started_ = false, finished_ = false;
};

}  // namespace

std::shared_ptr<engine::IEnumerator> Motion::FadeAction(engine::OpacityGroup& group, float target, float duration,
                                                        engine::Action callback, bool toggle_object) {
    return std::make_shared<FadeRoutine>(group, target, duration, std::move(callback), toggle_object);
}

}  // namespace ZUV
