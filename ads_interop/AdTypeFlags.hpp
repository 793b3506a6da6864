#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV::ADS {

/// Advert kinds as bits; a set of kinds is their union.
ENGINE_ENUM(AdTypeFlags, std::int32_t, None = 0, Small = 1, Interstitial = 2, Rewarded = 4, AppOpen = 8,
            Everything = 15)

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace ZUV::ADS
