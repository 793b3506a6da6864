#pragma once

#include "engine/EngineFwd.hpp"
#include "engine/RecordCodec.hpp"
#include "screen/SavedUIParameter.hpp"

namespace CameraScaler {

/// One recorded layout value of a UI rectangle, with the aspect ratio it was recorded for.
struct UIParameterValue {
    SavedUIParameter parameter = SavedUIParameter::PosX;
    float value = 0;
    /// 0 until set.
    float aspect = 0;

    UIParameterValue() = default;
    /// Reads `param` of `rtr`.
    UIParameterValue(const engine::UiRect& rtr, SavedUIParameter param, float c);

    float GetAspect() const { return aspect; }
    void SetAsprct(float a) { aspect = a; }
    /// Applies `value` to `rtr`.
    void SetParameterIn(engine::UiRect& rtr) const { SetParameterIn(rtr, value); }
    /// Applies `v` as this parameter to `rtr`.
    void SetParameterIn(engine::UiRect& rtr, float v) const;
};

}  // namespace CameraScaler

/// Read and written as its registered fields.
template <>
struct engine::FieldCodec<CameraScaler::UIParameterValue> : engine::RecordCodec<CameraScaler::UIParameterValue> {};
