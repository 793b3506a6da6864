/*
 * Routes clicks and direct calls through ShowRewarded, which passes two logging callbacks to the
 * ads manager; no reward is granted here.
 */
#include "game/RewardedAdButton.hpp"

#include "ads/AdsManager.hpp"
#include "engine/Log.hpp"

namespace Game {
namespace {

void Paid() { engine::Log::Info("Rewarded ad paid"); }
void NotPaid() { engine::Log::Info("Rewarded ad not paid"); }

}  // namespace

void RewardedAdButton::Click(const engine::PointerEventData&) { ShowRewarded(); }

void RewardedAdButton::ShowRewarded() { ZUV::ADS::AdsManager::ShowRewardedAd(&Paid, &NotPaid); }

}  // namespace Game
