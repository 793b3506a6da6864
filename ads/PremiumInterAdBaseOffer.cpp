/*
 * Offers the promo manager's interstitial after listed scenes; the list names where it is allowed,
 * so an empty or null one means the offer is never made.
 */
#include "ads/PremiumInterAdBaseOffer.hpp"

#include "ads/AdsManager.hpp"
#include "ads_interop/AdsInterop.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::ADS {

bool PremiumInterAdBaseOffer::IsEmpty() {
    const auto* scenes = ScenesList();
    return !scenes || scenes->empty();
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
    if (current_scene == SceneManagement::SceneLoaderBase::zero_scene) return false;
    if (AdsInterop::AllowAdditionalAd()) return false;
    const auto* scenes = ScenesList();
    return scenes && scenes->contains(current_scene);
}

PremiumInterAdBaseOffer::OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene,
                                                                     const std::string&) {
    const auto& promo = AdsManager::promo();
    // ShowInternal comes last because it has effects: with no promo manager or a failed scene
    // check, nothing is started and the offer is skipped.
    if (!promo || !CanBeShown(current_scene) || !AdsManager::ShowInternal(AdKind::Interstitial, promo))
        return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

}  // namespace ZUV::ADS
