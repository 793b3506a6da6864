#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV::Analytics {

/// The framework's event names: an event is named after its value.
ENGINE_ENUM(AnalyticsEvents, std::int32_t, StartApplication = 0, CloseApplication = 1, LogScreen = 2, Promo = 3,
            VersionApplication = 4, Custom = 7, LevelComplete = 10, DownloadFromServer = 11, Notification = 12)

}  // namespace ZUV::Analytics
