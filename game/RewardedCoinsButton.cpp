#include "game/RewardedCoinsButton.hpp"

namespace Game {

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
