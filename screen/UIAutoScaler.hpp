#pragma once

#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "screen/AspectRatioUIStats.hpp"
#include "screen/ICanAutoScale.hpp"
#include "screen/ScreenShapeWatch.hpp"

namespace CameraScaler {

/// Lays out chosen values of a UI rectangle (position, size, scale) from the record of the
/// nearest aspect ratio, or a blend of the two nearest. Applied on the first frame with
/// `_isPlayOnStart`, and again whenever the screen changes shape after that.
class UIAutoScaler : public engine::Component, public ICanAutoScale {
public:
    /// The rectangle laid out; the object's own when empty.
    engine::Ref<engine::UiRect> _rectTransform;
    std::vector<SavedUIParameter> _ParametersToSave;
    std::vector<AspectRatioUIStats> _AspectRatioStats;
    bool _isPlayOnStart = false;
    bool _useExtrapolate = false;
    /// The nearest and second-nearest records used last.
    AspectRatioUIStats _currentAspectRatioStat, _nearestAspectRatioStat;

    void Start() override;
    void Update() override;

    void AutoScaleToCurrentRatio() override;
    void AddRatioStats() override;
    /// The record nearest to `c`, earliest on a tie; none without records.
    std::optional<AspectRatioUIStats> GetAspectRatioUIStats(float c) const;
    /// The nearest to `c` among the records other than the current one; none with fewer than 2.
    std::optional<AspectRatioUIStats> GetNearestAspectRatioUIStats(float c) const;
    /// Applies each of `a`'s values.
    void InitUIStats(AspectRatioUIStats& a);
    /// Applies each value blended between `a` and `b` for `c`; pairs of different parameters
    /// (or past the end of `b`) are left out.
    void InitUIStats(AspectRatioUIStats& a, AspectRatioUIStats& b, float c);

private:
    /// `_rectTransform`, else the object's own rectangle.
    engine::UiRect* TargetRect() const;

    ZUV::ScreenShapeWatch watch_;
};

}  // namespace CameraScaler
