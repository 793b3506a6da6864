#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "platform/PlatformFwd.hpp"
#include "platform/vehicle/VehicleInput.hpp"
#include "platform/vehicle/WheelSettings.hpp"

namespace platform::vehicle {

/// A drivable car: the chassis is its object's Rigidbody and colliders, the wheels ride on
/// raycast suspension. It is driven by the player's controls while it is the registered
/// player vehicle with `canControl` set and its engine running, or by `Drive` (AI cars).
class CarController final : public engine::Component {
public:
    CarController();
    ~CarController() override;

    /// Four wheels of a small car; content replaces them.
    static std::vector<WheelSettings> DefaultWheels();

    std::vector<WheelSettings> wheels;
    float suspensionRestLength = 0.3f;
    float suspensionStiffness = 30;
    float suspensionDamping = 4.4f;
    float frictionSlip = 2;
    /// Force of the driven wheels at full throttle, newtons.
    float engineForce = 4000;
    /// Brake force of every wheel at full brake, newtons.
    float brakeForce = 3000;
    /// Slowing in m/s² while no throttle is applied (rolling resistance and engine braking), the
    /// least a car then brakes; it also holds a car at rest.
    float coastDeceleration = 2;
    float maxSteerAngle = 30;  ///< degrees
    float maxSpeed = 160;      ///< km/h; the engine pulls no more above it

    /// Player input moves the car only while set.
    bool canControl = false;

    void StartEngine();
    void KillEngine();
    bool engineRunning() const { return engineRunning_; }

    /// Controls for the next steps (AI drivers); player input replaces them while controlled.
    void Drive(VehicleInput input) { input_ = input; }
    const VehicleInput& input() const { return input_; }
    /// The controls its last step drove with, whoever gave them.
    const VehicleInput& lastControls() const { return lastControls_; }

    /// Speed along the ground in km/h.
    float speed() const;
    glm::vec3 position() const;
    /// The car's chassis body.
    engine::Rigidbody* body() const;
    /// The wheel's world position at its contact height and whether it touches the ground.
    glm::vec3 wheelPosition(int wheel) const;
    bool wheelGrounded(int wheel) const;

    /// The enabled cars of the loaded scenes, in the order they were enabled.
    static std::vector<CarController*> AllEnabled();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    /// Puts the wheel models where the wheels are.
    void LateUpdate() override;

private:
    /// The controls of this step: the player's, an AI driver's, or none.
    VehicleInput Controls() const;
    /// Brake force of every wheel, newtons, that slows the chassis by `coastDeceleration`.
    float CoastBrakeForce(const engine::Rigidbody& chassis) const;
    void PlaceWheelModels();

    std::unique_ptr<RaycastCar> car_;
    VehicleInput input_;
    VehicleInput lastControls_;
    bool engineRunning_ = false;
};

}  // namespace platform::vehicle
