#include "platform/vehicle/TouchControlsLook.hpp"

#include <algorithm>
#include <string>

#include "engine/Prefs.hpp"

namespace platform::vehicle {
namespace {

std::string LookKey(TouchControlsSetting setting) {
    return setting == TouchControlsSetting::Size ? "zuvtouch_size" : "zuvtouch_opacity";
}

float InRange(TouchControlsSetting setting, float value) {
    return setting == TouchControlsSetting::Size
               ? std::clamp(value, TouchControlsLook::kMinSize, TouchControlsLook::kMaxSize)
               : std::clamp(value, TouchControlsLook::kMinOpacity, TouchControlsLook::kMaxOpacity);
}

}  // namespace

float TouchControlsLook::Get(TouchControlsSetting setting) {
    return InRange(setting, engine::Prefs::GetFloat(LookKey(setting), 1));
}

void TouchControlsLook::Set(TouchControlsSetting setting, float value) {
    engine::Prefs::SetFloat(LookKey(setting), InRange(setting, value));
}

}  // namespace platform::vehicle
