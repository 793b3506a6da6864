/*
 * Passes InterstitialAdsOffer, PremiumInterAdOffer and SleeplessSceneOffer to
 * InitializeSceneOfferAttribute one after another; the order of the calls is the offers' order, so
 * moving a line changes it.
 */
#include "game/GameSceneOffers.hpp"

#include "game/InterstitialAdsOffer.hpp"
#include "game/PremiumInterAdOffer.hpp"
#include "game/SleeplessSceneOffer.hpp"
#include "scene_flow/InitializeSceneOfferAttribute.hpp"

namespace Game {

void RegisterGameSceneOffers() {
    using ZUV::SceneManagement::InitializeSceneOfferAttribute;
    InitializeSceneOfferAttribute::Mark<InterstitialAdsOffer>();
    InitializeSceneOfferAttribute::Mark<PremiumInterAdOffer>();
    InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>();
}

}  // namespace Game
