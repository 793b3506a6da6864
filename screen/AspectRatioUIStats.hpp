#pragma once

#include <vector>

#include "engine/EngineFwd.hpp"
#include "engine/RecordCodec.hpp"
#include "screen/UIParameterValue.hpp"

namespace CameraScaler {

/// A UI rectangle's chosen layout values recorded for one aspect ratio.
struct AspectRatioUIStats {
    float aspectRatio = 0;
    /// One value per saved parameter, in the scaler's order.
    std::vector<UIParameterValue> parametersToSave;

    AspectRatioUIStats() = default;
    /// Records `uiparams` of `rtr` for `aspect` (none without a rectangle or parameters).
    AspectRatioUIStats(const engine::UiRect* rtr, const std::vector<SavedUIParameter>& uiparams, float aspect);
    /// Records the values again, keeping `aspectRatio`.
    void SetStats(const engine::UiRect* rtr, const std::vector<SavedUIParameter>& uiparams);
    /// Gives every value without an aspect this record's.
    void Init();
};

}  // namespace CameraScaler

/// Read and written as its registered fields.
template <>
struct engine::FieldCodec<CameraScaler::AspectRatioUIStats> : engine::RecordCodec<CameraScaler::AspectRatioUIStats> {};
