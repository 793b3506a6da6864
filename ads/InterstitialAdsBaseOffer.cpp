/*
 * Offers an interstitial on leaving a scene: CanBeShown applies the scene rules and readiness,
 * while TryShow only attempts the show and does not repeat those checks.
 */
#include "ads/InterstitialAdsBaseOffer.hpp"

#include "ads/AdsManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::ADS {

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    if (current_scene == SceneManagement::SceneLoaderBase::zero_scene) return false;
    const auto* scenes = ScenesList();
    // A null list excludes no scene.
    if (scenes && scenes->contains(current_scene)) return false;
    return AdsManager::IsAdReady(AdKind::Interstitial);
}

InterstitialAdsBaseOffer::OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene,
                                                                       const std::string&) {
    if (!AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::current())) return OfferReply::Skipped;
    // Runs only after ShowInternal has answered true.
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

}  // namespace ZUV::ADS
