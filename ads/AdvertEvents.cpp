/*
 * Holds the events that the advert code raises and the game subscribes to, and remembers which
 * network last showed each kind. The accessors return references into one state object, so raisers
 * and subscribers meet on the same event. The network goes to the preferences instead, under one
 * key for each kind.
 */
#include "ads/AdvertEvents.hpp"

#include "ads/AdsLog.hpp"
#include "ads/AdsManager.hpp"
#include "engine/Context.hpp"
#include "engine/Prefs.hpp"

namespace ZUV::ADS {

namespace {

struct AdvertEventsState {
    SafeEvent<void(bool)> OnAdsEnabled;
    SafeEvent<void()> OnBannerShown, OnBannerHidden, OnInterstitialShown, OnInterstitialClosed, OnRewardedShown,
        OnRewardedComplete, OnRewardedClosed;
};

AdvertEventsState& advertEventsState() { return engine::Context::Of<AdvertEventsState>(); }

}  // namespace

SafeEvent<void(bool)>& AdvertEvents::OnAdsEnabled() { return advertEventsState().OnAdsEnabled; }
SafeEvent<void()>& AdvertEvents::OnBannerShown() { return advertEventsState().OnBannerShown; }
SafeEvent<void()>& AdvertEvents::OnBannerHidden() { return advertEventsState().OnBannerHidden; }
SafeEvent<void()>& AdvertEvents::OnInterstitialShown() { return advertEventsState().OnInterstitialShown; }
SafeEvent<void()>& AdvertEvents::OnInterstitialClosed() { return advertEventsState().OnInterstitialClosed; }
SafeEvent<void()>& AdvertEvents::OnRewardedShown() { return advertEventsState().OnRewardedShown; }
SafeEvent<void()>& AdvertEvents::OnRewardedComplete() { return advertEventsState().OnRewardedComplete; }
SafeEvent<void()>& AdvertEvents::OnRewardedClosed() { return advertEventsState().OnRewardedClosed; }

void AdvertEvents::CallbackSaveImpression(const platform::ads::AdMetaData& meta) {
    std::string network = meta.network;
    // A network "Net" with creative "42" is stored as "Net(42)"; without a creative it stays
    // "Net".
    if (!meta.creativeIdentifier.empty()) network += "(" + meta.creativeIdentifier + ")";
    // A rewarded impression lands under "LastActiveNetworkRewarded" and replaces the previous one.
    engine::Prefs::SetString(AdsManager::kLastActiveNetworkKey + AdsLog::Name(meta.kind), network);
}

std::string AdvertEvents::GetInfoLastActiveAd(platform::ads::AdKind kind) {
    // Must build the key exactly as CallbackSaveImpression does, or the stored text is not found.
    return engine::Prefs::GetString(AdsManager::kLastActiveNetworkKey + AdsLog::Name(kind), "");
}

}  // namespace ZUV::ADS
