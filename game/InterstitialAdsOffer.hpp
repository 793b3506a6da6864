#pragma once

#include "ads/InterstitialAdsBaseOffer.hpp"

namespace Game {

/// The game's interstitial between scenes: never after "RateMeScene".
class InterstitialAdsOffer : public ZUV::ADS::InterstitialAdsBaseOffer {
public:
    /// Names of `Scenes` values: scenes after which no interstitial is shown.
    ZUV::SceneManagement::SceneNames not_allowed_interstitial{"RateMeScene"};

    const ZUV::SceneManagement::SceneNames* ScenesList() const override { return &not_allowed_interstitial; }
};

}  // namespace Game
