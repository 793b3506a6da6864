#pragma once

#include "ui_services/PointerClickBase.hpp"

namespace Game {

/// A "watch an advert for a reward" control: a click asks for a rewarded advert and logs
/// whether the reward was earned ("Rewarded ad paid") or not ("Rewarded ad not paid").
class RewardedAdButton : public ZUV::PointerClickBase {
public:
    void Click(const engine::PointerEventData& eventData) override;
    /// Asks for the rewarded advert.
    void ShowRewarded();
};

}  // namespace Game
