/*
 * Records the layout of a UI rectangle per screen aspect ratio and puts the fitting one back.
 * Start and Update both lead to AutoScaleToCurrentRatio, which looks up the nearest record,
 * optionally the second-nearest, and hands them to one of the InitUIStats overloads to write into
 * the rectangle. AddRatioStats works the other way, storing the present layout as a record.
 */
#include "screen/UIAutoScaler.hpp"

#include <cmath>
#include <cstddef>

#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"
#include "screen/ScalerExtrapolator.hpp"

namespace CameraScaler {
namespace {

// The index of the record nearest to `c` other than `skip`, earliest on a tie; none when empty.
std::optional<std::size_t> NearestUiRecord(const std::vector<AspectRatioUIStats>& records, float c,
                                           std::optional<std::size_t> skip = {}) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An empty skip equals no index, so without it the whole list takes part.
        if (i == skip) continue;
        if (!best || std::abs(records[i].aspectRatio - c) < std::abs(records[*best].aspectRatio - c)) best = i;
    }
    return best;
}

}  // namespace

engine::UiRect* UIAutoScaler::TargetRect() const {
    if (engine::UiRect* set = _rectTransform.get()) return set;
    return gameObject().rect();
}

void UIAutoScaler::Start() {
    if (!_isPlayOnStart) return;
    AutoScaleToCurrentRatio();
    watch_.Applied();
}

void UIAutoScaler::Update() {
    if (!watch_.Changed()) return;
    AutoScaleToCurrentRatio();
    watch_.Applied();
}

std::optional<AspectRatioUIStats> UIAutoScaler::GetAspectRatioUIStats(float c) const {
    const auto nearest = NearestUiRecord(_AspectRatioStats, c);
    if (!nearest) return std::nullopt;
    return _AspectRatioStats[*nearest];
}

std::optional<AspectRatioUIStats> UIAutoScaler::GetNearestAspectRatioUIStats(float c) const {
    // With two or more records, one remains after the nearest is skipped, so second always holds
    // an index. For records 1.33, 1.78 and 2.17 and c = 2.0, the nearest is 2.17 and this returns
    // 1.78.
    if (_AspectRatioStats.size() < 2) return std::nullopt;
    // The current record is the nearest one, so the other is the second-nearest.
    const auto second = NearestUiRecord(_AspectRatioStats, c, NearestUiRecord(_AspectRatioStats, c));
    return _AspectRatioStats[*second];
}

void UIAutoScaler::AutoScaleToCurrentRatio() {
    const float c = ZUV::CurrentAspectRatio();
    const auto current = GetAspectRatioUIStats(c);
    if (!current) return;
    // These are copies, so InitUIStats, which takes its records by non-const reference, leaves the
    // saved list untouched.
    _currentAspectRatioStat = *current;
    if (_useExtrapolate) {
        if (const auto nearest = GetNearestAspectRatioUIStats(c)) {
            _nearestAspectRatioStat = *nearest;
            InitUIStats(_currentAspectRatioStat, _nearestAspectRatioStat, c);
            return;
        }
    }
    InitUIStats(_currentAspectRatioStat);
}

void UIAutoScaler::InitUIStats(AspectRatioUIStats& a) {
    engine::UiRect* rect = TargetRect();
    if (!rect) return;
    for (const UIParameterValue& v : a.parametersToSave) v.SetParameterIn(*rect);
}

void UIAutoScaler::InitUIStats(AspectRatioUIStats& a, AspectRatioUIStats& b, float c) {
    engine::UiRect* rect = TargetRect();
    if (!rect || a.parametersToSave.empty() || b.parametersToSave.empty()) return;
    a.Init();
    b.Init();
    for (std::size_t i = 0; i < a.parametersToSave.size() && i < b.parametersToSave.size(); ++i) {
        const UIParameterValue& va = a.parametersToSave[i];
        const UIParameterValue& vb = b.parametersToSave[i];
        // Values are paired by position, not looked up by parameter, so two records blend fully
        // only if they list the same parameters in the same order.
        if (va.parameter == vb.parameter) va.SetParameterIn(*rect, ScalerExtrapolator::ExtrapolateFloat(va, vb, c));
    }
}

void UIAutoScaler::AddRatioStats() {
    const float c = ZUV::CurrentAspectRatio();
    // A ratio within 0.01 counts as the same screen shape and its record is overwritten: 1.775
    // replaces 1.778, while 2.0 adds a new record.
    for (AspectRatioUIStats& record : _AspectRatioStats)
        if (std::abs(record.aspectRatio - c) < 0.01f) {
            record.SetStats(TargetRect(), _ParametersToSave);
            return;
        }
    _AspectRatioStats.emplace_back(TargetRect(), _ParametersToSave, c);
}

}  // namespace CameraScaler
