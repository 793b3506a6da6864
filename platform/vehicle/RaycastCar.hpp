#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/EngineFwd.hpp"
#include "platform/PlatformFwd.hpp"
#include "platform/vehicle/WheelSettings.hpp"

class btRaycastVehicle;

namespace platform::vehicle {

class VehicleRaycaster;

/// A car's Bullet raycast vehicle on its chassis body, built from the controller's settings;
/// its wheel rays pass over its own chassis (VehicleRaycaster).
class RaycastCar {
public:
    RaycastCar(engine::Rigidbody& chassis, const CarController& settings);
    ~RaycastCar();
    RaycastCar(const RaycastCar&) = delete;
    RaycastCar& operator=(const RaycastCar&) = delete;

    /// Still in the world (its chassis body has not gone).
    bool alive() const;
    /// Engine force on the driven wheels, brake force on all, steering angle (radians) on the
    /// steered ones, as `wheels` (the settings it was built from) mark them.
    void Apply(const std::vector<WheelSettings>& wheels, float engineForce, float brakeForce, float steering);
    /// Signed speed along the car's forward axis, km/h.
    float forwardSpeed() const;
    glm::vec3 wheelPosition(int wheel) const;
    glm::quat wheelRotation(int wheel) const;
    bool wheelGrounded(int wheel) const;
    int wheelCount() const;

private:
    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    bool alive_ = false;  ///< cleared by the world when the chassis body goes
};

}  // namespace platform::vehicle
