#pragma once

#include <string>

namespace Race {

/// The player's one balance of coins: a read-through cache over the preferences key
/// "RACE_COINS_PATH". Reads reload the cache. Each change is a `engine::Prefs::Transaction`: it
/// reads the stored balance afresh, so that no other process's change is lost, and commits
/// with everything unsaved, then the coins panel shows it. An action of several changes (a
/// purchase) wraps them in one transaction of its own, so that it lands in one save.
class RaceCoinsSystem {
public:
    static constexpr const char* RACE_COINS_PATH = "RACE_COINS_PATH";

    /// The stored balance (0 when absent), which also becomes the cache.
    static int GetCoins();
    /// Same as GetCoins.
    static int coins() { return GetCoins(); }
    /// Adds `addedcoins` (negative lowers it, also below 0); the sum saturates at the int range.
    static void AddCoins(int addedcoins);
    /// Spends `price` when the stored balance covers it; false (nothing changed) otherwise.
    static bool TryUseCoins(int price);
    /// The balance as last read from the store.
    static int _lastLoadedCoins();

private:
    static void Store(int value);
};

}  // namespace Race
