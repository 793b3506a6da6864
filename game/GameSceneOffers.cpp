#include "game/GameSceneOffers.hpp"

#include "game/SleeplessSceneOffer.hpp"
#include "scene_flow/InitializeSceneOfferAttribute.hpp"

namespace Game {

// The interstitial offers (InterstitialAdsOffer, then PremiumInterAdOffer) come first once
// the ads manager exists.
void RegisterGameSceneOffers() { ZUV::SceneManagement::InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>(); }

}  // namespace Game
