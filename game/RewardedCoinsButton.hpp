#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "gameplay/garage/CarSelectionState.hpp"

namespace Game {

/// The garage's advert offer: a rewarded advert whose outcome goes to the garage
/// (`ShowAdsDone` when the reward is earned, `ShowAdsFail` otherwise).
class RewardedCoinsButton : public engine::Component {
public:
    engine::Ref<Gameplay::CarSelectionState> garage;

    void ShowRewarded();
};

}  // namespace Game
