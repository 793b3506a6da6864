#include "ads/AdvertEvents.hpp"

#include "ads/AdsLog.hpp"
#include "ads/AdsManager.hpp"
#include "engine/Context.hpp"
#include "engine/Prefs.hpp"

namespace ZUV::ADS {

namespace {

struct State {
    SafeEvent<void(bool)> OnAdsEnabled;
    SafeEvent<void()> OnBannerShown, OnBannerHidden, OnInterstitialShown, OnInterstitialClosed, OnRewardedShown,
        OnRewardedComplete, OnRewardedClosed;
};

State& state() { return engine::Context::Of<State>(); }

}  // namespace

SafeEvent<void(bool)>& AdvertEvents::OnAdsEnabled() { return state().OnAdsEnabled; }
SafeEvent<void()>& AdvertEvents::OnBannerShown() { return state().OnBannerShown; }
SafeEvent<void()>& AdvertEvents::OnBannerHidden() { return state().OnBannerHidden; }
SafeEvent<void()>& AdvertEvents::OnInterstitialShown() { return state().OnInterstitialShown; }
SafeEvent<void()>& AdvertEvents::OnInterstitialClosed() { return state().OnInterstitialClosed; }
SafeEvent<void()>& AdvertEvents::OnRewardedShown() { return state().OnRewardedShown; }
SafeEvent<void()>& AdvertEvents::OnRewardedComplete() { return state().OnRewardedComplete; }
SafeEvent<void()>& AdvertEvents::OnRewardedClosed() { return state().OnRewardedClosed; }

void AdvertEvents::CallbackSaveImpression(const platform::ads::AdMetaData& meta) {
    std::string network = meta.network;
    if (!meta.creativeIdentifier.empty()) network += "(" + meta.creativeIdentifier + ")";
    engine::Prefs::SetString(AdsManager::kLastActiveNetworkKey + AdsLog::Name(meta.kind), network);
}

std::string AdvertEvents::GetInfoLastActiveAd(platform::ads::AdKind kind) {
    return engine::Prefs::GetString(AdsManager::kLastActiveNetworkKey + AdsLog::Name(kind), "");
}

}  // namespace ZUV::ADS
