#pragma once

#include <glm/vec3.hpp>

#include "engine/EngineFwd.hpp"
#include "platform/PlatformFwd.hpp"

namespace platform::vehicle {

/// The car the package's cameras look at: the player's car, else the active one, or null.
CarController* WatchedCar();

/// Moves `camera` toward `place` (all the way when `share` is 1) and turns it to `target`.
void Aim(engine::Transform& camera, glm::vec3 place, glm::vec3 target, float share);

}  // namespace platform::vehicle
