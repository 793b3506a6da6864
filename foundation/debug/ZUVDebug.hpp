#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV::Utility {

/// The framework's log channels.
ENGINE_ENUM(ZUVDebug, std::int32_t, Game = 0, ADS = 1, Audio = 2, Analytics = 3, AssetBundles = 4,
            SceneLoader = 6, Localization = 7)

}  // namespace ZUV::Utility
