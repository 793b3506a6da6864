#pragma once

namespace CameraScaler {

/// Something laid out per screen aspect ratio from records made at design time.
class ICanAutoScale {
public:
    virtual ~ICanAutoScale() = default;
    /// Applies the record for the current aspect ratio.
    virtual void AutoScaleToCurrentRatio() = 0;
    /// Records the current state for the current aspect ratio.
    virtual void AddRatioStats() = 0;
};

}  // namespace CameraScaler
