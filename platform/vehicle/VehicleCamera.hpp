#pragma once

#include "engine/Component.hpp"
#include "platform/PlatformFwd.hpp"

namespace platform::vehicle {

/// The package's camera rig, beside the engine Camera that draws the view: follows the
/// player's car from behind while driving. While its object's OrbitCamera is enabled, the
/// orbit moves the camera instead.
class VehicleCamera final : public engine::Component {
public:
    float distance = 7;
    float height = 2.5f;
    /// How quickly the camera closes on its place behind the car, per second (0 or less: at once).
    float followSharpness = 6;

    /// The orbit component on the same object, or null.
    OrbitCamera* orbit() const;
    /// The first active, enabled VehicleCamera in the scene, or null.
    static VehicleCamera* FindInScene();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace platform::vehicle
