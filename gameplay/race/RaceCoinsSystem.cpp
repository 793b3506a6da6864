#include "gameplay/race/RaceCoinsSystem.hpp"

#include <limits>

#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "gameplay/race/RaceCoinsPanel.hpp"

namespace Race {
namespace {

struct CoinsState {
    int lastLoadedCoins = 0;
    bool loaded = false;  ///< the cache has been read from the store in this run
};

CoinsState& State() { return engine::Context::Of<CoinsState>(); }

// A change made before any read in this run starts from the stored balance, not from a stale 0.
int Cached() {
    if (!State().loaded) RaceCoinsSystem::GetCoins();
    return State().lastLoadedCoins;
}

// A balance beyond the stored int's range stops at its end instead of wrapping round.
int Saturated(long long value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int RaceCoinsSystem::GetCoins() {
    State().lastLoadedCoins = engine::Prefs::GetInt(RACE_COINS_PATH, 0);
    State().loaded = true;
    return State().lastLoadedCoins;
}

int RaceCoinsSystem::_lastLoadedCoins() { return State().lastLoadedCoins; }

void RaceCoinsSystem::AddCoins(int addedcoins) { Store(Saturated(static_cast<long long>(Cached()) + addedcoins)); }

bool RaceCoinsSystem::TryUseCoins(int price) {
    const int cached = Cached();
    if (cached < price) return false;
    Store(Saturated(static_cast<long long>(cached) - price));
    return true;
}

// Without a panel to refresh, the cache is reloaded here so that it always follows the store.
void RaceCoinsSystem::Store(int value) {
    engine::Prefs::SetInt(RACE_COINS_PATH, value);
    if (RaceCoinsPanel* panel = RaceCoinsPanel::instance()) panel->ResetCoins();
    else GetCoins();
}

}  // namespace Race
