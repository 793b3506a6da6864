#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "gameplay/garage/CarSelectionState.hpp"

namespace Game {

/// The garage's advert offer: a rewarded advert whose outcome goes to the garage
/// (`ShowAdsDone` when the reward is earned, `ShowAdsFail` otherwise). Its `label` says what it
/// pays: the text "garage_watch_advert" and the garage advert's coins.
class RewardedCoinsButton : public engine::Component {
public:
    static constexpr const char* kLabelKey = "garage_watch_advert";

    engine::Ref<Gameplay::CarSelectionState> garage;
    engine::Ref<engine::Text> label;

    void Start() override;

    void ShowRewarded();
};

}  // namespace Game
