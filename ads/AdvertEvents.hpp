#pragma once

#include <string>

#include "foundation/events/SafeEvent.hpp"
#include "platform/ads/AdTypes.hpp"

namespace ZUV::ADS {

/// What the game hears of adverts: the ads manager's events, and the network of each kind's
/// last impression. Callers use AdsManager; class-level, main thread only.
class AdvertEvents {
public:
    static SafeEvent<void(bool)>& OnAdsEnabled();
    static SafeEvent<void()>& OnBannerShown();
    static SafeEvent<void()>& OnBannerHidden();
    static SafeEvent<void()>& OnInterstitialShown();
    static SafeEvent<void()>& OnInterstitialClosed();
    static SafeEvent<void()>& OnRewardedShown();
    static SafeEvent<void()>& OnRewardedComplete();
    static SafeEvent<void()>& OnRewardedClosed();

    /// Keeps the impression's network under "LastActiveNetwork" + its kind (not saved here).
    static void CallbackSaveImpression(const platform::ads::AdMetaData& meta);
    static std::string GetInfoLastActiveAd(platform::ads::AdKind kind);
};

}  // namespace ZUV::ADS
