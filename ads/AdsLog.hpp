#pragma once

#include <string>
#include <string_view>

#include "engine/EnumTable.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "platform/ads/AdTypes.hpp"

/// The ads manager's messages, all on the ADS log channel.
namespace ZUV::ADS::AdsLog {

/// A message, when the channel is enabled.
inline void Log(std::string_view message) { Utility::ZUVDebugExtensions::Log(Utility::ZUVDebug::ADS, message); }
inline void Warning(std::string_view message) { Utility::ZUVDebugExtensions::Warning(Utility::ZUVDebug::ADS, message); }
inline void Error(std::string_view message) { Utility::ZUVDebugExtensions::Error(Utility::ZUVDebug::ADS, message); }
/// An advert kind as the messages write it ("Interstitial", "Rewarded").
inline std::string Name(platform::ads::AdKind kind) { return engine::EnumToString(kind); }

}  // namespace ZUV::ADS::AdsLog
