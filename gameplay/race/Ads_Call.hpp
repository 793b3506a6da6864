#pragma once

#include "engine/Component.hpp"
#include "engine/Delegate.hpp"

namespace Race {

/// Gameplay screens' way to the ads manager; carries the coins a rewarded advert in the garage pays.
class Ads_Call : public engine::Component {
public:
    static constexpr int kDefaultCoinsFromAds = 500;

    int coinsFromAds() const { return coinsFromAds_; }
    void set_coinsFromAds(int coins) { coinsFromAds_ = coins; }

    /// Logs whether an interstitial is ready ("True"/"False") and shows it when it is.
    void Intirest_Reward();
    /// Asks for a rewarded advert: `callCackDone` runs once when the reward is earned, `fail`
    /// once when it is not; either may run in a later frame.
    void ShowRewardedAd(const engine::Action& callCackDone, const engine::Action& fail);

private:
    int coinsFromAds_ = kDefaultCoinsFromAds;
};

}  // namespace Race
