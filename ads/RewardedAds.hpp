#pragma once

#include <string>

#include "engine/Delegate.hpp"

namespace ZUV::ADS {

/// The rewarded advert's course: its show, the caller's once handlers of its outcome, and the
/// backend's completion, failure and close callbacks. Callers use AdsManager; class-level,
/// main thread only.
class RewardedAds {
public:
    /// When it cannot show, CallbackRewardClosed follows on the next frame and false is answered.
    static bool ShowRewardedVideoAd();
    /// `successful` runs once on completion, `fail` once on an early close, a failure or no
    /// show. While a rewarded advert is on screen the handlers join it; while an interstitial
    /// is, they are refused (`fail` on the next frame).
    static bool TryShowRewardedVideoAd(const engine::Action& successful, const engine::Action& fail);
    static void CallbackRewardCompleted();
    static void CallbackRewardFail(const std::string& error);
    static void CallbackRewardClosed();

    // The backend's callbacks: handled only while a rewarded advert is on screen.

    static void BackendRewardCompleted();
    static void BackendRewardFail(const std::string& error);
    static void BackendRewardClosed();
};

}  // namespace ZUV::ADS
