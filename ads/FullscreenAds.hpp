#pragma once

#include "ads/AdsManager.hpp"

namespace ZUV::ADS {

/// What interstitial and rewarded adverts share: the show itself and the one full-screen
/// advert on screen, against which the backend's callbacks are checked. Callers use
/// AdsManager; class-level, main thread only.
class FullscreenAds {
public:
    /// True when handled: shown, already visible, or a reward granted without an advert.
    static bool ShowInternal(AdKind kind, const AdsManager::Manager& manager);
    /// Any full-screen advert is on screen.
    static bool IsDisplayedRewardedVideo();
    /// The advert of `kind` was handed to the backend and has not closed.
    static bool IsShowing(AdKind kind);
    /// A backend callback belongs to the advert of `kind` on screen; else it is logged and dropped.
    static bool Expected(AdKind kind, const char* callback);
    /// The advert on screen has closed or failed.
    static void Ended();
};

}  // namespace ZUV::ADS
