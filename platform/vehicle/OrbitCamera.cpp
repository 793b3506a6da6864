/*
 * Advances an angle each frame and places the camera on a circle around the watched car, measured
 * from the car's level heading so that its pitch does not tilt the circle.
 */
#include "platform/vehicle/OrbitCamera.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/CameraAim.hpp"
#include "platform/vehicle/CarController.hpp"

namespace platform::vehicle {

void OrbitCamera::LateUpdate() {
    const CarController* car = WatchedCar();
    if (!car) return;
    angle = std::fmod(angle + degreesPerSecond * engine::Time::deltaTime(), 360.0f);
    const engine::Transform& t = car->transform();
    glm::vec3 ahead = t.forward();
    ahead.y = 0;
    // A car pointing straight up or down has no level heading, so +z stands in.
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    const glm::vec3 around = glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * ahead;
    Aim(transform(), t.position() + around * distance + glm::vec3(0, height, 0), t.position(), 1);
}

}  // namespace platform::vehicle
