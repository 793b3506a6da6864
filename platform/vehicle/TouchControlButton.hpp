#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "platform/vehicle/VehicleInput.hpp"

namespace platform::vehicle {

/// An on-screen pedal or steering button of the driving screen: its touch control is pressed
/// while any pointer that went down on it is down, and let go when it is switched off or
/// destroyed, so that no control stays on. It takes the size and opacity the player set
/// (`TouchControlsLook`): its own scale (authored, or an auto-scaler's) times the size, an opacity group's alpha the opacity.
class TouchControlButton final : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    TouchControl control = TouchControl::Gas;

    void Awake() override;
    void LateUpdate() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnDisable() override;

private:
    std::vector<int> pointers_;  ///< the pointers down on it
    glm::vec3 ownScale_{1, 1, 1};       ///< the scale without the size: authored, or set by others since
    std::optional<glm::vec3> written_;  ///< the scale it last gave itself
};

}  // namespace platform::vehicle
