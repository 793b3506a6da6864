/*
 * Chooses the car to watch and places a camera, easing its position by a share while its rotation
 * turns at once.
 */
#include "platform/vehicle/CameraAim.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Transform.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace platform::vehicle {

CarController* WatchedCar() {
    CarController* car = VehicleManager::playerVehicle();
    return car ? car : VehicleManager::activePlayerVehicle();
}

void Aim(engine::Transform& camera, glm::vec3 place, glm::vec3 target, float share) {
    const glm::vec3 at = glm::mix(camera.position(), place, share);
    camera.set_position(at);
    // Measured from the eased position, not from place, so the camera faces the target even while
    // still on its way.
    const glm::vec3 look = target - at;
    // A target at the camera gives no direction to normalize, so the old rotation stays.
    if (glm::length(look) > 1e-4f) camera.set_rotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
}

}  // namespace platform::vehicle
