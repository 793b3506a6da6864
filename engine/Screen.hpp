#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"
#include "engine/Rect.hpp"

namespace engine {

ENGINE_ENUM(ScreenOrientation, std::int32_t, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3,
            LandscapeRight = 4, AutoRotation = 5)

/// Sleep timeout values with a meaning of their own.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

/// The device screen. Tests and scripts set it; UI layout and the framework read it.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    /// The current orientation (never AutoRotation).
    static ScreenOrientation orientation();
    /// Fixes the orientation, or with AutoRotation lets the device turn among the allowed ones.
    static void set_orientation(ScreenOrientation orientation);
    static bool autoRotation();
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void set_autorotateToPortrait(bool allowed);
    static void set_autorotateToPortraitUpsideDown(bool allowed);
    static void set_autorotateToLandscapeLeft(bool allowed);
    static void set_autorotateToLandscapeRight(bool allowed);
    /// The part of the screen not covered by notches and rounded corners, in pixels.
    static Rect safeArea();
    static void set_safeArea(Rect area);
    static int sleepTimeout();
    static void set_sleepTimeout(int timeout);

    /// Device side: the screen's size in pixels (also resets the safe area to the whole screen).
    static void SetResolution(int width, int height);
    static void set_dpi(float dpi);
    /// Device side: the device turned; the screen follows when auto-rotation allows it.
    static void DeviceTurned(ScreenOrientation orientation);
};

}  // namespace engine
