#include "gameplay/race/RaceCoinsPanel.hpp"

#include <string>

#include "engine/Context.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace Race {
namespace {

struct PanelState {
    engine::Ref<RaceCoinsPanel> instance;
};

PanelState& State() { return engine::Context::Of<PanelState>(); }

}  // namespace

RaceCoinsPanel* RaceCoinsPanel::instance() { return State().instance.get(); }

void RaceCoinsPanel::OnEnable() { State().instance = this; }

void RaceCoinsPanel::ResetCoins() {
    const int coins = RaceCoinsSystem::GetCoins();
    if (_coinsText) _coinsText->text = std::to_string(coins);
}

}  // namespace Race
