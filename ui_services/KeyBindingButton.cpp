/*
 * Lets the player rebind one action. Listen switches waiting on or off, and Update, while waiting,
 * binds a choosable key that has gone down and keeps the label in step with the binding. The
 * waiting flag links the methods; ResetAll and OnDisable clear it.
 */
#include "ui_services/KeyBindingButton.hpp"

#include <optional>

#include "engine/EnumTable.hpp"
#include "engine/Input.hpp"
#include "engine/Text.hpp"
#include "localization/LocalizationManager.hpp"

namespace ZUV {
namespace {

using engine::KeyCode;

// A key the keyboard can give: not the mouse's buttons nor a game controller's.
bool Choosable(KeyCode key) {
    return key != KeyCode::None && key != KeyCode::Mouse0 && key != KeyCode::Mouse1 &&
           static_cast<int>(key) < static_cast<int>(KeyCode::JoystickButton0);
}

std::optional<KeyCode> KeyGoneDown() {
    // When several keys go down in the same frame, the first in the enum table's order wins.
    for (const auto& entry : engine::EnumEntries<KeyCode>())
        if (Choosable(entry.value) && engine::Input::GetKeyDown(entry.value)) return entry.value;
    return std::nullopt;
}

}  // namespace

void KeyBindingButton::Listen() { listening_ = !listening_; }

void KeyBindingButton::ResetAll() {
    listening_ = false;
    engine::KeyBindings::ResetAll();
}

void KeyBindingButton::Update() {
    if (listening_)
        if (const auto key = KeyGoneDown()) {
            listening_ = false;
            // Escape ends the wait and leaves the binding as it was, except for the Back action,
            // which may be bound to it.
            if (*key != KeyCode::Escape || action == engine::KeyAction::Back) engine::KeyBindings::Set(action, *key);
        }
    engine::Text* label = keyLabel.get();
    if (!label) return;
    const std::string shown = listening_ ? LocalizationManager::GetString(waitingTextKey, "...")
                                         : std::string(engine::EnumName(engine::KeyBindings::Key(action)));
    if (label->text != shown) label->text = shown;
}

void KeyBindingButton::OnDisable() { listening_ = false; }

}  // namespace ZUV
