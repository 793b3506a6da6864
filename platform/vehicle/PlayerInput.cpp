/*
 * Merges keyboard and touch state into one set of controls whenever Read is called. Touch flags
 * and the held value live in the engine context's InputState, written by SetTouch, Hold and
 * Release and looked up afresh by Read. A held value wins outright and is returned as given,
 * without the clamping that keys and touches get.
 */
#include "platform/vehicle/PlayerInput.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/Context.hpp"
#include "engine/DrivingKeys.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace platform::vehicle {
namespace {

struct InputState {
    std::array<bool, 4> touches{};
    std::optional<VehicleInput> held;
};

InputState& CurrentPlayerInput() { return engine::Context::Of<InputState>(); }

}  // namespace

VehicleInput PlayerInput::Read() {
    const InputState& s = CurrentPlayerInput();
    if (s.held) return *s.held;
    const engine::DrivingKeys keys = engine::DrivingKeys::Read();
    VehicleInput in{keys.throttle, keys.brake ? 1.0f : 0.0f, keys.steering};
    if (VehicleManager::controllerMode() == ControllerMode::TouchScreen) {
        // The brake pedal slows the car and then backs it, as the down key does.
        in.throttle +=
            static_cast<float>(touched(TouchControl::Gas)) - static_cast<float>(touched(TouchControl::Brake));
        in.steering +=
            static_cast<float>(touched(TouchControl::Right)) - static_cast<float>(touched(TouchControl::Left));
    }
    // Keys and touches add up: full key throttle plus the gas pedal gives 2, cut to 1, while gas
    // and brake pedals together cancel to 0.
    in.throttle = std::clamp(in.throttle, -1.0f, 1.0f);
    in.steering = std::clamp(in.steering, -1.0f, 1.0f);
    return in;
}

void PlayerInput::SetTouch(TouchControl control, bool pressed) { CurrentPlayerInput().touches[static_cast<int>(control)] = pressed; }
bool PlayerInput::touched(TouchControl control) { return CurrentPlayerInput().touches[static_cast<int>(control)]; }

void PlayerInput::Hold(VehicleInput input) { CurrentPlayerInput().held = input; }
void PlayerInput::Release() { CurrentPlayerInput().held.reset(); }

}  // namespace platform::vehicle
