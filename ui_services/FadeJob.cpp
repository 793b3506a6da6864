#include "ui_services/FadeJob.hpp"

#include <algorithm>
#include <utility>

#include "engine/OpacityGroup.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV {

// The stepping is Utils::FadeAction's; the screen's own switching and the receivers are End's.
FadeJob::FadeJob(engine::OpacityGroup& target, float target_alpha, float duration, engine::Action callback)
    : FadeJobBase(target, std::move(callback)),
      alpha(std::clamp(target_alpha, 0.0f, 1.0f)),
      fade_(Utils::FadeAction(target, alpha, duration, engine::Action([this] { End(alpha); }), false)) {}

bool FadeJob::MoveNext() { return fade_->MoveNext(); }

}  // namespace ZUV
