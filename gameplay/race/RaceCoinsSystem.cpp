#include "gameplay/race/RaceCoinsSystem.hpp"

#include <limits>

#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "gameplay/race/RaceCoinsPanel.hpp"

namespace Race {
namespace {

struct CoinsState {
    int lastLoadedCoins = 0;
};

CoinsState& CurrentRaceCoinsSystem() { return engine::Context::Of<CoinsState>(); }

// A balance beyond the stored int's range stops at its end instead of wrapping round.
int Saturated(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int RaceCoinsSystem::GetCoins() {
    CurrentRaceCoinsSystem().lastLoadedCoins = engine::Prefs::GetInt(RACE_COINS_PATH, 0);
    return CurrentRaceCoinsSystem().lastLoadedCoins;
}

int RaceCoinsSystem::_lastLoadedCoins() { return CurrentRaceCoinsSystem().lastLoadedCoins; }

// Each change reads the balance afresh inside its transaction: another process on the same
// store may have changed it since the cache was read.
void RaceCoinsSystem::AddCoins(int addedcoins) {
    engine::Prefs::Transaction([&] { Store(Saturated(static_cast<long long>(GetCoins()) + addedcoins)); });
}

bool RaceCoinsSystem::TryUseCoins(int price) {
    bool spent = false;
    engine::Prefs::Transaction([&] {
        const int balance = GetCoins();
        if (balance < price) return;
        Store(Saturated(static_cast<long long>(balance) - price));
        spent = true;
    });
    return spent;
}

// Without a panel to refresh, the cache is reloaded here so that it always follows the store.
void RaceCoinsSystem::Store(int value) {
    engine::Prefs::SetInt(RACE_COINS_PATH, value);
    if (RaceCoinsPanel* panel = RaceCoinsPanel::instance()) panel->ResetCoins();
    else GetCoins();
}

}  // namespace Race
