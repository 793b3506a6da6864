/*
 * Shows the coin balance and a timed gain label, on the panel that `RaceCoinsSystem` refreshes
 * after each stored change.
 */
#include "gameplay/race/RaceCoinsPanel.hpp"

#include <string>

#include "engine/Context.hpp"
#include "engine/Time.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace Race {
namespace {

struct RaceCoinsPanelState {
    engine::Ref<RaceCoinsPanel> instance;
};

RaceCoinsPanelState& CurrentRaceCoinsPanel() { return engine::Context::Of<RaceCoinsPanelState>(); }

}  // namespace

RaceCoinsPanel* RaceCoinsPanel::instance() { return CurrentRaceCoinsPanel().instance.get(); }

void RaceCoinsPanel::OnEnable() { CurrentRaceCoinsPanel().instance = this; }

void RaceCoinsPanel::ResetCoins() {
    // `GetCoins` reads without storing, so `Store` can call this method without recursing.
    const int coins = RaceCoinsSystem::GetCoins();
    if (_coinsText) _coinsText->text = std::to_string(coins);
}

void RaceCoinsPanel::ShowGain(int coins) {
    if (!_gainLabel) return;
    if (_gainText) _gainText->text = "+" + std::to_string(coins);
    _gainLabel->SetActive(true);
    // Restarted, not added up: a second gain replaces the first one's text and gets the full time.
    gainLeft_ = _gainSeconds;
}

void RaceCoinsPanel::Update() {
    // Once the time has run out the label is not touched again until the next gain.
    if (gainLeft_ <= 0) return;
    gainLeft_ -= engine::Time::deltaTime();
    if (gainLeft_ <= 0 && _gainLabel) _gainLabel->SetActive(false);
}

}  // namespace Race
