#pragma once

#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace ZUV {

/// The frame routine of a warning panel's endless indicator: every frame the fill follows
/// the triangle wave 0 → 1 → 0 of the real time, two seconds a period, and at each end of
/// the wave the indicator is mirrored horizontally, so that the fill alternately grows and
/// shrinks from opposite sides. It runs until stopped, or until the indicator is gone.
class EndlessIndicatorAction final : public engine::IEnumerator {
public:
    explicit EndlessIndicatorAction(engine::Image& fillImage) : fillImage(&fillImage) {}

    bool MoveNext() override;
    engine::Yield Current() const override { return {}; }
    void Reset() override { atEnd = false; }

    /// The indicator.
    engine::Ref<engine::Image> fillImage;

private:
    /// The previous step was at an end of the wave; the mirror turns once per end.
    bool atEnd = false;
};

}  // namespace ZUV
