#pragma once

#include <cstdint>
#include <string>

#include "engine/EnumTable.hpp"

namespace platform::ads {

/// An advert kind of the mediation SDK.
ENGINE_ENUM(AdKind, std::int32_t, Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3)

/// Where a banner is anchored on the screen.
ENGINE_ENUM(BannerPosition, std::int32_t, TopCenter = 0, TopLeft = 1, TopRight = 2, BottomCenter = 3, BottomLeft = 4,
            BottomRight = 5, MiddleCenter = 6, MiddleLeft = 7, MiddleRight = 8, Undefined = 9)

/// A banner format; 0 means none chosen.
ENGINE_ENUM(BannerSize, std::int32_t, None = 0, Banner = 1, AdaptiveBanner = 2, SmartBanner = 3, Leaderboard = 4,
            MediumRectangle = 5, AdaptiveFullWidth = 6, ThinBanner = 7)

/// The user's answer to the data-processing consent question.
ENGINE_ENUM(ConsentStatus, std::int32_t, Undefined = 0, Accepted = 1, Denied = 2)

/// The audience the adverts are tagged for.
ENGINE_ENUM(Audience, std::int32_t, Undefined = 0, Children = 1, NotChildren = 2)

/// Why a banner failed.
ENGINE_ENUM(AdError, std::int32_t, NoFill = 0, Internal = 1, NotReady = 2)

/// How a shown full-screen advert ends (stand-in control): watched to the end, closed early,
/// or failed to show.
ENGINE_ENUM(AdOutcome, std::int32_t, Completed = 0, Closed = 1, Failed = 2)

/// Format bits of a builder's allowed and enabled formats.
namespace AdFlags {
constexpr int Banner = 1;
constexpr int Interstitial = 2;
constexpr int Rewarded = 4;
/// The bit of a kind; AppOpen has none.
constexpr int Of(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return Banner;
        case AdKind::Interstitial: return Interstitial;
        case AdKind::Rewarded: return Rewarded;
        default: return 0;
    }
}
}  // namespace AdFlags

/// What an impression reports: the kind, the mediated network that served it and its creative.
struct AdMetaData {
    AdKind kind = AdKind::Banner;
    std::string network;
    std::string creativeIdentifier;
};

}  // namespace platform::ads
