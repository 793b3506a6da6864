#pragma once

#include <chrono>
#include <string>

#include "engine/Delegate.hpp"

namespace ZUV {

/// What the framework stamps into the preferences store: the installation's identifier and
/// time stamps. Called as Utils::GetUID and so on.
class PrefsStamps {
public:
    /// The installation's identifier: a random UUID made once and kept under "UID" in the
    /// preferences store.
    static std::string GetUID();

    using UtcNowSource = engine::Delegate<std::chrono::system_clock::time_point()>;
    /// The current UTC time (from the source set, else the system clock).
    static std::chrono::system_clock::time_point UtcNow();
    /// Replaces the current time's source (tests); a none source restores the system clock.
    static void set_UtcNowSource(UtcNowSource source);

    /// Stores the current time under `prefKey` and asks for a save on the next frame.
    static void SetCurrentTimeToPref(const std::string& prefKey);
    /// HasTimePassed(prefKey, days × 24 hours, defVal).
    static bool HasTimePassed(const std::string& prefKey, int days, bool defVal = true);
    /// Now is strictly later than the time stored under `prefKey` + `delay`; `defVal` when
    /// nothing usable is stored.
    static bool HasTimePassed(const std::string& prefKey, std::chrono::system_clock::duration delay,
                              bool defVal = true);
};

}  // namespace ZUV
