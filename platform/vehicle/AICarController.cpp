#include "platform/vehicle/AICarController.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Transform.hpp"
#include "platform/vehicle/CarController.hpp"

namespace platform::vehicle {

void AICarController::Start() {
    if (CarController* car = GetComponent<CarController>()) car->StartEngine();
    if (const WaypointContainer* loop = waypointContainer.get())
        current_ = std::max(loop->NearestIndex(transform().position()), 0);
}

void AICarController::FixedUpdate() {
    CarController* car = GetComponent<CarController>();
    const WaypointContainer* loop = waypointContainer.get();
    if (!car) return;
    if (!loop || loop->count() == 0) {
        car->Drive({0, 1, 0});
        return;
    }
    glm::vec3 target = loop->point(current_);
    const glm::vec3 at = transform().position();
    if (glm::distance(glm::vec2(target.x, target.z), glm::vec2(at.x, at.z)) < reachDistance) {
        current_ = (current_ + 1) % loop->count();
        target = loop->point(current_);
    }
    const glm::vec3 local = glm::inverse(transform().rotation()) * (target - at);
    const float bearing = std::atan2(local.x, local.z);
    const float steer = std::clamp(bearing / glm::radians(std::max(car->maxSteerAngle, 1.0f)), -1.0f, 1.0f);
    // Slower into sharp turns, so the car keeps to its loop.
    const float wanted = targetSpeed * std::clamp(1 - std::abs(steer) * 0.5f, 0.5f, 1.0f);
    const float speed = car->speed();
    const float throttle = speed < wanted ? std::clamp((wanted - speed) / 10, 0.2f, 1.0f) : 0.0f;
    car->Drive({throttle, speed > wanted * 1.2f ? 0.5f : 0.0f, steer});
}

}  // namespace platform::vehicle
