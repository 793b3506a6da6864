#include "gameplay/race/RaceCoinsPanel.hpp"

#include <string>

#include "engine/Context.hpp"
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
    const int coins = RaceCoinsSystem::GetCoins();
    if (_coinsText) _coinsText->text = std::to_string(coins);
}

}  // namespace Race
