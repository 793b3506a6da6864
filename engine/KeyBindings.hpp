#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EnumTable.hpp"
#include "engine/KeyCode.hpp"

namespace engine {

/// What the player's keys do: the actions a key can be chosen for.
ENGINE_ENUM(KeyAction, std::int32_t, SteerLeft, SteerRight, Gas, Reverse, Brake, Back)

/// The keys chosen for the player's actions, kept in the preferences store as a key name under
/// "zuvkey_<action>" ("zuvkey_Gas" = "W"), so that a choice holds at once and on the next start.
/// An action with no choice stored takes its default keys: an arrow and a letter for the
/// steering and pedals, Space to brake, Escape for back. Escape (the phone's back key) is
/// always back as well.
class KeyBindings {
public:
    /// The preferences key an action's choice is stored under.
    static std::string PrefsKey(KeyAction action);
    /// The keys that do `action` now: the chosen one, or the defaults.
    static std::vector<KeyCode> Keys(KeyAction action);
    /// The key shown for `action`: the chosen one, or the first default.
    static KeyCode Key(KeyAction action);
    /// Chooses `key` for `action` and stores it.
    static void Set(KeyAction action, KeyCode key);
    /// Forgets every choice: the defaults hold again.
    static void ResetAll();
    /// Any of the action's keys is held.
    static bool Held(KeyAction action);
    /// Any of the action's keys went down in this frame.
    static bool Down(KeyAction action);
};

}  // namespace engine
