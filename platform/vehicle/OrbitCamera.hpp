#pragma once

#include "engine/Component.hpp"

namespace platform::vehicle {

/// Circles the camera's object slowly around the active player vehicle (the garage view),
/// looking at it. Enabled in the garage, disabled while driving.
class OrbitCamera final : public engine::Component {
public:
    float distance = 6;
    float height = 2;
    float degreesPerSecond = 12;
    /// The angle around the car, degrees (0: in front of it).
    float angle = 0;

    void LateUpdate() override;
};

}  // namespace platform::vehicle
