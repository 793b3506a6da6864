#pragma once

#include <string>

#include "ads/AdvertSceneOffer.hpp"

namespace ZUV::ADS {

/// Shows an interstitial of the promo ad manager, only after the scenes its subclass lists and
/// only while adverts beyond the minimum are not allowed.
class PremiumInterAdBaseOffer : public AdvertSceneOffer {
public:
    using AdvertSceneOffer::CanBeShown;

    int priority() const override { return -290; }
    /// No scene listed.
    bool IsEmpty() override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    /// Not in "InitScene", additional adverts not allowed, and the current scene listed.
    bool CanBeShown(const std::string& current_scene) override;
};

}  // namespace ZUV::ADS
