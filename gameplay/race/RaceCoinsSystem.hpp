#pragma once

#include <string>

namespace Race {

/// The player's one balance of coins: a read-through cache over the preferences key
/// "RACE_COINS_PATH". Reads reload the cache; changes are computed from it, written to the store
/// and then shown by the coins panel. Writes touch the store's memory only: the caller saves when
/// its whole action (a purchase, a pick-up) is done, so an action lands in one save.
class RaceCoinsSystem {
public:
    static constexpr const char* RACE_COINS_PATH = "RACE_COINS_PATH";

    /// The stored balance (0 when absent), which also becomes the cache.
    static int GetCoins();
    /// Same as GetCoins.
    static int coins() { return GetCoins(); }
    /// Adds `addedcoins` (negative lowers it, also below 0); the sum saturates at the int range.
    static void AddCoins(int addedcoins);
    /// Spends `price` when the cached balance covers it; false (nothing changed) otherwise.
    static bool TryUseCoins(int price);
    /// The balance as last read from the store.
    static int _lastLoadedCoins();

private:
    static void Store(int value);
};

}  // namespace Race
