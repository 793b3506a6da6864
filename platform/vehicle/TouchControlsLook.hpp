#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace platform::vehicle {

/// What the player sets of the on-screen controls' look.
ENGINE_ENUM(TouchControlsSetting, std::int32_t, Size, Opacity)

/// The size and opacity of the on-screen driving controls, which every `TouchControlButton`
/// takes: kept in the preferences store ("zuvtouch_size", "zuvtouch_opacity"), so that they
/// hold at once and on the next start.
class TouchControlsLook {
public:
    static constexpr float kMinSize = 0.5f, kMaxSize = 1.5f;
    static constexpr float kMinOpacity = 0.2f, kMaxOpacity = 1.0f;

    /// The setting now: 1 when none is stored, else the stored value kept in its range.
    static float Get(TouchControlsSetting setting);
    /// Stores `value`, kept in the setting's range.
    static void Set(TouchControlsSetting setting, float value);
};

}  // namespace platform::vehicle
