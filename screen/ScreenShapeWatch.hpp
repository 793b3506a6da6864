#pragma once

#include <optional>

#include "engine/Rect.hpp"

namespace ZUV {

/// The screen's size and safe area in pixels: what a layout is made for.
struct ScreenShape {
    int width = 0, height = 0;
    engine::Rect safeArea;

    static ScreenShape Now();
    friend bool operator==(const ScreenShape&, const ScreenShape&) = default;
};

/// Tells a layout applied once that the screen has since changed shape (a resized window, a
/// turned phone, a new safe area), so that it applies itself again.
class ScreenShapeWatch {
public:
    /// Notes the shape the layout has just been applied for.
    void Applied() { applied_ = ScreenShape::Now(); }
    /// The layout was applied and the screen has changed shape since.
    bool Changed() const { return applied_ && !(*applied_ == ScreenShape::Now()); }

private:
    std::optional<ScreenShape> applied_;
};

/// The aspect ratio layouts follow: the main camera's, else the screen's (1 for an empty screen).
float CurrentAspectRatio();

}  // namespace ZUV
