#include "game/RewardedCoinsButton.hpp"

#include <string>

#include "engine/Text.hpp"
#include "localization/LocalizationManager.hpp"

namespace Game {

void RewardedCoinsButton::Start() {
    if (!label) return;
    const int coins = garage && garage->_adsCall ? garage->_adsCall->coinsFromAds() : Race::Ads_Call::kDefaultCoinsFromAds;
    label->text = ZUV::LocalizationManager::GetString(kLabelKey, "Watch an advert") + ": +" + std::to_string(coins);
}

// The outcome may come frames later: it reaches the garage only while the garage lives.
void RewardedCoinsButton::ShowRewarded() {
    if (!garage || !garage->_adsCall) return;
    const engine::Ref<Gameplay::CarSelectionState> target = garage;
    garage->_adsCall->ShowRewardedAd(
        [target] {
            if (target) target->ShowAdsDone();
        },
        [target] {
            if (target) target->ShowAdsFail();
        });
}

}  // namespace Game
