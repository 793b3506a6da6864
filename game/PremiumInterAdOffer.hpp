#pragma once

#include "ads/PremiumInterAdBaseOffer.hpp"

namespace Game {

/// The game's promo interstitial: no scene listed, so it is never registered.
class PremiumInterAdOffer : public ZUV::ADS::PremiumInterAdBaseOffer {
public:
    /// Names of `Scenes` values after which the promo interstitial is shown.
    ZUV::SceneManagement::SceneNames showInterAfterScenes;

    const ZUV::SceneManagement::SceneNames* ScenesList() const override { return &showInterAfterScenes; }
};

}  // namespace Game
