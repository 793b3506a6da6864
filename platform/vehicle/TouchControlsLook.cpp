/*
 * Reads and writes the two look settings in the preferences store, with no copy kept here. Both
 * directions pass through InRange, so a stored value outside the range is still held to it on
 * reading.
 */
#include "platform/vehicle/TouchControlsLook.hpp"

#include <algorithm>
#include <string>

#include "engine/Prefs.hpp"

namespace platform::vehicle {
namespace {

// Constant keys, so that the buttons' reading of them every frame makes no string.
const std::string& LookKey(TouchControlsSetting setting) {
    static const std::string size = "zuvtouch_size", opacity = "zuvtouch_opacity";
    return setting == TouchControlsSetting::Size ? size : opacity;
}

float InRange(TouchControlsSetting setting, float value) {
    return setting == TouchControlsSetting::Size
               ? std::clamp(value, TouchControlsLook::kMinSize, TouchControlsLook::kMaxSize)
               : std::clamp(value, TouchControlsLook::kMinOpacity, TouchControlsLook::kMaxOpacity);
}

}  // namespace

float TouchControlsLook::Get(TouchControlsSetting setting) {
    // A stored size of 3 reads as 1.5; the default 1 lies in both ranges.
    return InRange(setting, engine::Prefs::GetFloat(LookKey(setting), 1));
}

void TouchControlsLook::Set(TouchControlsSetting setting, float value) {
    engine::Prefs::SetFloat(LookKey(setting), InRange(setting, value));
}

}  // namespace platform::vehicle
