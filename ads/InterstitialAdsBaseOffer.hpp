#pragma once

#include <string>

#include "ads/AdvertSceneOffer.hpp"

namespace ZUV::ADS {

/// Shows an interstitial of the primary ad manager between scenes, except after the scenes
/// its subclass lists (and never when leaving "InitScene").
class InterstitialAdsBaseOffer : public AdvertSceneOffer {
public:
    using AdvertSceneOffer::CanBeShown;

    int priority() const override { return -300; }
    bool IsEmpty() override { return false; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    /// Not in "InitScene", not after a listed scene, and an interstitial is ready.
    bool CanBeShown(const std::string& current_scene) override;
};

}  // namespace ZUV::ADS
