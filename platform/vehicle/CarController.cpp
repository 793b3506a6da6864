/*
 * Turns a driver's input into forces on a raycast car built on the object's Rigidbody. Each
 * physics step FixedUpdate makes the RaycastCar if needed, takes the controls, limits them by
 * engine state and top speed, and applies them; LateUpdate then copies the wheel poses to the
 * visible models. Enabled cars are listed in the current context in the order they were enabled,
 * and AllEnabled hands the live ones to others, such as the AI drivers.
 */
#include "platform/vehicle/CarController.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Context.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/Time.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/RaycastCar.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace platform::vehicle {
namespace {

struct CarsState {
    std::vector<engine::Ref<CarController>> enabled;
};

CarsState& Cars() { return engine::Context::Of<CarsState>(); }

}  // namespace

CarController::CarController() : wheels(DefaultWheels()) {}
CarController::~CarController() = default;

std::vector<WheelSettings> CarController::DefaultWheels() {
    std::vector<WheelSettings> w(4);
    const glm::vec3 places[] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        w[i].position = places[i];
        // The first two places, at z 1.3, are the front wheels, which steer; the rear two drive.
        w[i].steers = i < 2;
        w[i].drives = i >= 2;
    }
    return w;
}

void CarController::StartEngine() { engineRunning_ = true; }
void CarController::KillEngine() { engineRunning_ = false; }

engine::Rigidbody* CarController::body() const { return GetComponent<engine::Rigidbody>(); }

float CarController::speed() const {
    const engine::Rigidbody* rb = body();
    // Vertical velocity is left out; 10 m/s along the ground reads as 36 km/h.
    return rb ? glm::length(glm::vec2(rb->velocity.x, rb->velocity.z)) * 3.6f : 0.0f;
}

glm::vec3 CarController::position() const { return transform().position(); }

glm::vec3 CarController::wheelPosition(int wheel) const {
    // Before the RaycastCar exists, or for an index out of range, the car's own position is given.
    return car_ && wheel >= 0 && wheel < car_->wheelCount() ? car_->wheelPosition(wheel) : position();
}

bool CarController::wheelGrounded(int wheel) const {
    return car_ && wheel >= 0 && wheel < car_->wheelCount() && car_->wheelGrounded(wheel);
}

std::vector<CarController*> CarController::AllEnabled() {
    std::vector<CarController*> live;
    for (const auto& ref : Cars().enabled)
        if (ref) live.push_back(ref.get());
    return live;
}

void CarController::OnEnable() { Cars().enabled.emplace_back(this); }

void CarController::OnDisable() {
    // FixedUpdate builds a new one once the car is enabled again.
    car_.reset();
    std::erase(Cars().enabled, engine::Ref<CarController>(this));
}

VehicleInput CarController::Controls() const {
    // The player's car ignores input_ altogether; without canControl it gets a default input
    // instead.
    if (VehicleManager::playerVehicle() == this) return canControl ? PlayerInput::Read() : VehicleInput{};
    return input_;
}

void CarController::FixedUpdate() {
    engine::Rigidbody* rb = body();
    if (!rb) {
        car_.reset();
        return;
    }
    if (!car_ || !car_->alive()) car_ = std::make_unique<RaycastCar>(*rb, *this);
    const VehicleInput in = Controls();
    // Kept as given, before the clamps and cutoffs below.
    lastControls_ = in;
    float throttle = engineRunning_ ? std::clamp(in.throttle, -1.0f, 1.0f) : 0.0f;
    // Only throttle pushing further the same way is cut: at -maxSpeed, -1 becomes 0 but +1 still
    // slows the car.
    if (std::abs(car_->forwardSpeed()) >= maxSpeed && throttle * car_->forwardSpeed() > 0) throttle = 0;
    // A car with its engine off stands on its parking brake.
    float brake = engineRunning_ ? std::clamp(in.brake, 0.0f, 1.0f) * brakeForce : brakeForce;
    // Bullet's wheels roll freely: without the engine pulling, the car must slow by itself.
    if (throttle == 0) brake = std::max(brake, CoastBrakeForce(*rb));
    const float steer = std::clamp(in.steering, -1.0f, 1.0f) * glm::radians(maxSteerAngle);
    // Bullet takes a brake as the impulse it may apply in one step.
    car_->Apply(wheels, throttle * engineForce, brake * engine::Time::fixedDeltaTime(), steer);
}

float CarController::CoastBrakeForce(const engine::Rigidbody& chassis) const {
    // A mass of 1200 with a coastDeceleration of 2 and four wheels gives 600 a wheel, 2400 in all.
    return wheels.empty() ? 0.0f : chassis.mass * std::max(coastDeceleration, 0.0f) / static_cast<float>(wheels.size());
}

void CarController::LateUpdate() { PlaceWheelModels(); }

void CarController::PlaceWheelModels() {
    if (!car_) return;
    // Bounded by both counts, so neither the car's wheels nor the settings are read past their
    // end.
    for (int i = 0; i < car_->wheelCount() && i < static_cast<int>(wheels.size()); ++i) {
        engine::Transform* model = wheels[i].visual.get();
        if (!model) continue;
        model->set_position(car_->wheelPosition(i));
        model->set_rotation(car_->wheelRotation(i));
    }
}

}  // namespace platform::vehicle
