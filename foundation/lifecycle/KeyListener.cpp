/*
 * Polls the watched keys once a frame and passes each press to all subscribers. Keys, subscribers
 * and the loading check live in context state, while the agent only supplies Update and is
 * switched on and off as that state changes.
 */
#include "foundation/lifecycle/KeyListener.hpp"

#include <algorithm>

#include "engine/Context.hpp"
#include "engine/Input.hpp"

namespace ZUV {

using engine::KeyCode;

KeyListener::State& KeyListener::state() {
    return engine::Context::Of<State>();
}

const std::vector<KeyCode>& KeyListener::keys_to_check() { return state().keys_to_check; }

void KeyListener::set_isLoadingLevel(const engine::Delegate<bool()>& check) { state().is_loading_level = check; }

void KeyListener::SetAgentEnabled(bool enabled) {
    if (KeyListener* agent = Instance()) agent->set_enabled(enabled);
}

void KeyListener::add_OnKeyPressed(const KeyHandler& handler) {
    CheckAgent();
    state().on_key_pressed += handler;
    // Enabling follows CheckAgent because an agent that wakes without subscribers disables itself.
    SetAgentEnabled(true);
}

void KeyListener::remove_OnKeyPressed(const KeyHandler& handler) {
    State& s = state();
    s.on_key_pressed -= handler;
    if (!s.on_key_pressed) SetAgentEnabled(false);
}

void KeyListener::AddKey(KeyCode key, const KeyHandler& on_pressed) {
    State& s = state();
    // Tested before the key is added: only the step from an empty list to a filled one has to wake
    // the agent.
    if (s.keys_to_check.empty() && (on_pressed || s.on_key_pressed)) SetAgentEnabled(true);
    if (!IsListed(key)) s.keys_to_check.push_back(key);
    if (on_pressed) add_OnKeyPressed(on_pressed);
}

void KeyListener::RemoveKey(KeyCode key) {
    State& s = state();
    const auto removed = std::erase(s.keys_to_check, key);
    // Removing an unlisted key changes nothing. Subscribers stay, so a later AddKey can enable the
    // agent again.
    if (removed > 0 && s.keys_to_check.empty()) SetAgentEnabled(false);
}

void KeyListener::Awake() {
    AgentObject::Awake();
    // A duplicate, already disabled by the base, is left alone.
    if (Instance() == this && !state().on_key_pressed) set_enabled(false);
}

void KeyListener::Update() {
    State& s = state();
    if (s.is_loading_level && s.is_loading_level()) return;
    // Handlers may add or remove keys, so the pressed ones are taken first; a key removed by an
    // earlier handler of this frame is skipped.
    std::vector<KeyCode> pressed;
    for (const KeyCode key : s.keys_to_check)
        if (engine::Input::GetKeyDown(key)) pressed.push_back(key);
    // A key added by a handler during this loop is first polled next frame.
    for (const KeyCode key : pressed)
        if (IsListed(key)) s.on_key_pressed.Invoke(key);
}

bool KeyListener::IsListed(KeyCode key) {
    const auto& keys = state().keys_to_check;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace ZUV
