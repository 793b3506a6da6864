/*
 * Passes advert requests from gameplay on to the ads manager, without waiting for an advert to
 * finish.
 */
#include "gameplay/race/Ads_Call.hpp"

#include "ads/AdsManager.hpp"
#include "engine/Log.hpp"

namespace Race {

void Ads_Call::Intirest_Reward() {
    using ZUV::ADS::AdsManager;
    engine::Log::Info(AdsManager::IsAdReady(platform::ads::AdKind::Interstitial) ? "True" : "False");
    // Readiness is asked again here, so the logged answer does not decide whether the advert
    // shows.
    if (AdsManager::IsAdReady(platform::ads::AdKind::Interstitial)) AdsManager::ShowInterstitial();
}

void Ads_Call::ShowRewardedAd(const engine::Action& callCackDone, const engine::Action& fail) {
    ZUV::ADS::AdsManager::ShowRewardedAd(callCackDone, fail);
}

}  // namespace Race
