/*
 * Checks the enabled cars each physics step and puts back on the road those that fell too low or
 * lay on their roof too long. FixedUpdate keeps the roof times through RoofTimeUp and passes a
 * lost car to Rescue, which RescuePlayerCar also uses. Rescue moves the car with PutOnRoad first
 * and raises the player's event after it, so listeners find the car already in place.
 */
#include "platform/vehicle/CarRescue.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Log.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace platform::vehicle {
namespace {

// How far above the road point a car is put, so its wheels settle onto it.
constexpr float kLift = 0.5f;

struct RoadPoint {
    glm::vec3 position;
    glm::vec3 ahead;  ///< the next waypoint of its loop
};

// The waypoint of the enabled loops nearest to `position`.
bool NearestRoadPoint(glm::vec3 position, RoadPoint& found) {
    float best = -1;
    for (const WaypointContainer* loop : WaypointContainer::AllEnabled()) {
        const int i = loop->NearestIndex(position);
        if (i < 0) continue;
        const float d = glm::distance(loop->point(i), position);
        // A negative best means nothing was found yet; on a tie the earlier loop stays.
        if (best >= 0 && d >= best) continue;
        best = d;
        found = {loop->point(i), loop->point(i + 1)};
    }
    return best >= 0;
}

// Upright, turned about the vertical only, towards `ahead`.
glm::quat Heading(glm::vec3 from, glm::vec3 ahead) {
    const glm::vec3 flat(ahead.x - from.x, 0, ahead.z - from.z);
    if (glm::length(flat) < 1e-3f) return glm::quat(1, 0, 0, 0);
    // The angle is measured from +z: a way ahead of (1, 0, 0) gives atan2(1, 0), 90 degrees, which
    // turns +z to +x.
    return glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
}

}  // namespace

void CarRescue::PutOnRoad(CarController& car) const {
    RoadPoint road{transform().position(), transform().position()};
    // Leaves the preset road untouched when no waypoint is found; its two points are then equal
    // and Heading gives no turn.
    NearestRoadPoint(car.position(), road);
    car.transform().set_position(road.position + glm::vec3(0, kLift, 0));
    car.transform().set_rotation(Heading(road.position, road.ahead));
    if (engine::Rigidbody* body = car.body()) body->velocity = body->angularVelocity = glm::vec3(0);
}

bool CarRescue::RoofTimeUp(CarController& car, bool upsideDown) {
    auto it = std::find_if(onRoof_.begin(), onRoof_.end(), [&](const auto& entry) { return entry.first == &car; });
    if (!upsideDown) {
        if (it != onRoof_.end()) onRoof_.erase(it);
        return false;
    }
    if (it == onRoof_.end()) it = onRoof_.insert(onRoof_.end(), {&car, 0.0f});
    it->second += engine::Time::fixedDeltaTime();
    return it->second >= roofSeconds;
}

void CarRescue::FixedUpdate() {
    // Drops the times of cars that are gone.
    std::erase_if(onRoof_, [](const auto& entry) { return !entry.first; });
    for (CarController* car : CarController::AllEnabled()) {
        const bool upsideDown = (car->transform().rotation() * glm::vec3(0, 1, 0)).y < 0;
        const bool fallen = car->position().y < killHeight;
        // RoofTimeUp stands first because a fallen car would otherwise skip its count or reset for
        // this step.
        if (RoofTimeUp(*car, upsideDown) || fallen) Rescue(*car);  // upright: its roof time ends next step
    }
}

void CarRescue::RescuePlayerCar() {
    if (CarController* car = VehicleManager::playerVehicle()) Rescue(*car);
}

void CarRescue::Rescue(CarController& car) {
    PutOnRoad(car);
    if (&car != VehicleManager::playerVehicle()) return;
    engine::Log::Info("Car rescue: the player's car is back on the road");
    onPlayerCarRescued.Invoke();
}

}  // namespace platform::vehicle
