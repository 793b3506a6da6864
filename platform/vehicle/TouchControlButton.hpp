#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "platform/vehicle/VehicleInput.hpp"

namespace platform::vehicle {

/// An on-screen pedal or steering button of the driving screen: its touch control is pressed
/// while any pointer that went down on it is down, and let go when it is switched off or
/// destroyed, so that no control stays on.
class TouchControlButton final : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    TouchControl control = TouchControl::Gas;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnDisable() override;

private:
    std::vector<int> pointers_;  ///< the pointers down on it
};

}  // namespace platform::vehicle
