#pragma once

#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "screen/AspectRatioItemsStats.hpp"
#include "screen/ICanAutoScale.hpp"
#include "screen/ScreenShapeWatch.hpp"

namespace CameraScaler {

/// Places, turns and scales its scene object from the record of the nearest aspect ratio, or
/// a blend of the two nearest. Applied on the first frame with `isPlayOnStart` (not for a movie
/// point), and again whenever the screen changes shape after that.
class ItemAutoScaler : public engine::Component, public ICanAutoScale {
public:
    bool isMoviePoint = false;
    bool isPlayOnStart = false;
    /// Applies the local position and rotation (else the world ones).
    bool useLocalStats = true;
    std::vector<AspectRatioItemsStats> itemStats;
    bool _useExtrapolate = false;
    /// The record applied last.
    AspectRatioItemsStats currentItemStats;

    void Start() override;
    void Update() override;

    void AutoScaleToCurrentRatio() override;
    void AddRatioStats() override;
    /// The nearest record for the current aspect ratio, or the blend of the two nearest.
    std::optional<AspectRatioItemsStats> GetMovieAspectRatioStats() const;

private:
    ZUV::ScreenShapeWatch watch_;
};

}  // namespace CameraScaler
