#pragma once

#include <memory>

#include "ui_services/FadeJobBase.hpp"

namespace ZUV {

/// The alpha fade's routine: moves the screen's opacity group to `alpha` at the speed that
/// covers the remaining distance in the given duration, one step per frame in real time.
class FadeJob final : public FadeJobBase {
public:
    FadeJob(engine::OpacityGroup& target, float target_alpha, float duration, engine::Action callback);

    bool MoveNext() override;

    /// The target alpha, clamped to [0, 1].
    float alpha;

private:
    std::shared_ptr<engine::IEnumerator> fade_;
};

}  // namespace ZUV
