#pragma once

#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "ui_services/FadeJobBase.hpp"

namespace ZUV {

/// The fill-amount fade's routine: moves the fill image to `fill_amount` over half the
/// duration; a covering fill then shows the loading UI (when asked) and holds for the other
/// half. Steps once per frame in real time.
class FadeJobFillAmount final : public FadeJobBase {
public:
    /// Switches `image` on; without an image the job keeps its timing with nothing to fill.
    FadeJobFillAmount(engine::OpacityGroup& target, float target_fill, float duration, engine::Action callback,
                      engine::Image* image, bool visible_loading_ui);

    bool MoveNext() override;

    /// Fill units per second; 0 leaves the fill where it is.
    float multiplier;
    /// The target fill amount, clamped to [0, 1].
    float fill_amount;
    engine::Ref<engine::Image> image;
    /// The whole duration given, in seconds.
    float duration;
    /// Seconds held so far after the fill reached its target.
    float time = 0;
    /// The loading UI is still to be shown by this job.
    bool visible_loading_ui;

private:
    /// One step of the fill towards its target; false once there is nothing left to move.
    bool Fill();
};

}  // namespace ZUV
