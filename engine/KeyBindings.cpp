/*
 * Tells which keys drive an action and whether one of them is held or went down. Key, Held and
 * Down all go through Keys, which reads the stored choice on each call and otherwise uses the
 * built-in list, so nothing here needs refreshing after Set or ResetAll.
 */
#include "engine/KeyBindings.hpp"

#include <algorithm>
#include <optional>

#include "engine/Input.hpp"
#include "engine/Prefs.hpp"

namespace engine {
namespace {

// Key takes the front of this list, so an action added to the enum needs a case with at least one
// key.
std::vector<KeyCode> DefaultKeys(KeyAction action) {
    switch (action) {
        case KeyAction::SteerLeft: return {KeyCode::LeftArrow, KeyCode::A};
        case KeyAction::SteerRight: return {KeyCode::RightArrow, KeyCode::D};
        case KeyAction::Gas: return {KeyCode::UpArrow, KeyCode::W};
        case KeyAction::Reverse: return {KeyCode::DownArrow, KeyCode::S};
        case KeyAction::Brake: return {KeyCode::Space};
        case KeyAction::Back: return {KeyCode::Escape};
    }
    return {};
}

// The stored choice, when it names a key.
std::optional<KeyCode> Chosen(KeyAction action) {
    const std::string name = Prefs::GetString(KeyBindings::PrefsKey(action));
    if (name.empty()) return std::nullopt;
    const auto key = EnumParse<KeyCode>(name);
    // An unknown name or None counts as no choice, so storing None brings the defaults back.
    if (!key || *key == KeyCode::None) return std::nullopt;
    return key;
}

}  // namespace

std::string KeyBindings::PrefsKey(KeyAction action) { return "zuvkey_" + std::string(EnumName(action)); }

std::vector<KeyCode> KeyBindings::Keys(KeyAction action) {
    // A choice replaces both defaults: with Z stored for Gas, neither UpArrow nor W drives it.
    if (const auto key = Chosen(action)) return {*key};
    return DefaultKeys(action);
}

KeyCode KeyBindings::Key(KeyAction action) { return Keys(action).front(); }

void KeyBindings::Set(KeyAction action, KeyCode key) { Prefs::SetString(PrefsKey(action), std::string(EnumName(key))); }

void KeyBindings::ResetAll() {
    for (const auto& entry : EnumEntries<KeyAction>()) Prefs::DeleteKey(PrefsKey(entry.value));
}

bool KeyBindings::Held(KeyAction action) { return std::ranges::any_of(Keys(action), &Input::GetKey); }

bool KeyBindings::Down(KeyAction action) { return std::ranges::any_of(Keys(action), &Input::GetKeyDown); }

}  // namespace engine
