/*
 * Merges the state of the connected pads into one. A button reaches Input as a key press when the
 * first pad takes it down and as a release once no pad holds it; axes stay here and are merged
 * when read. Connected must come before SetButton or SetAxis for a pad's values to be stored,
 * since neither adds a pad.
 */
#include "engine/Gamepad.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/Context.hpp"
#include "engine/Input.hpp"

namespace engine {
namespace {

// The array sizes follow the last enumerator: a button added after DpadRight would index past
// Pad::buttons unless this changes too.
constexpr int kButtons = static_cast<int>(GamepadButton::DpadRight) + 1;
constexpr int kAxes = static_cast<int>(GamepadAxis::RightTrigger) + 1;
// A stick at rest reads a little off centre.
constexpr float kDeadZone = 0.2f;

struct Pad {
    std::array<bool, kButtons> buttons{};
    std::array<float, kAxes> axes{};
};

struct GamepadState {
    std::map<int, Pad> pads;  ///< by the device's instance id
};

GamepadState& CurrentGamepads() { return Context::Of<GamepadState>(); }

bool HeldByAny(const GamepadState& s, GamepadButton button) {
    return std::ranges::any_of(s.pads, [&](const auto& p) { return p.second.buttons[static_cast<int>(button)]; });
}

}  // namespace

KeyCode Gamepad::KeyFor(GamepadButton button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + static_cast<int>(button));
}

void Gamepad::Connected(int id) { CurrentGamepads().pads.try_emplace(id); }

void Gamepad::Disconnected(int id) {
    auto& pads = CurrentGamepads().pads;
    const auto it = pads.find(id);
    if (it == pads.end()) return;
    // Copied because the erase destroys the record, and erased first so that SetButton counts only
    // the other pads as holding the button.
    const Pad pad = it->second;
    pads.erase(it);
    for (int b = 0; b < kButtons; ++b)
        if (pad.buttons[b]) SetButton(id, static_cast<GamepadButton>(b), false);
}

void Gamepad::SetButton(int id, GamepadButton button, bool down) {
    auto& s = CurrentGamepads();
    const bool before = HeldByAny(s, button);
    if (const auto it = s.pads.find(id); it != s.pads.end()) it->second.buttons[static_cast<int>(button)] = down;
    const bool after = HeldByAny(s, button);
    // Another pad holding the same button keeps its key down.
    if (after && !before) Input::KeyPressed(KeyFor(button));
    // On a disconnect the pad is already gone, so before can be false as well; !down still lets
    // the key go.
    if (!after && (before || !down)) Input::KeyReleased(KeyFor(button));
}

void Gamepad::SetAxis(int id, GamepadAxis axis, float value) {
    auto& pads = CurrentGamepads().pads;
    if (const auto it = pads.find(id); it != pads.end()) it->second.axes[static_cast<int>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

int Gamepad::count() { return static_cast<int>(CurrentGamepads().pads.size()); }

// The sign is kept: pads at 0.5 and -0.8 give -0.8. A reading of exactly 0.2 passes the dead zone.
float Gamepad::axis(GamepadAxis axis) {
    float furthest = 0;
    for (const auto& [id, pad] : CurrentGamepads().pads)
        if (const float v = pad.axes[static_cast<int>(axis)]; std::abs(v) > std::abs(furthest)) furthest = v;
    return std::abs(furthest) < kDeadZone ? 0.0f : furthest;
}

}  // namespace engine
