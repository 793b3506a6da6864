/*
 * Steers a car round a loop of waypoints, one decision per physics step. FixedUpdate picks the
 * waypoint, turns its direction into steering, lowers the wanted speed for sharp turns and for
 * cars ahead, and hands throttle, brake and steering to the CarController on the same object.
 * RoomAhead works out the slowing for traffic from a snapshot of car places kept in the context,
 * so the drivers of one step judge the same positions whichever of them runs first.
 */
#include "platform/vehicle/AICarController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Context.hpp"
#include "engine/Physics.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/CarController.hpp"

namespace platform::vehicle {
namespace {

constexpr float kStopGap = 6.5f;   // centre to centre: a car length and a bumper's gap
constexpr float kLaneHalf = 2.0f;  // how far aside a car still stands in the path

// Where the cars stood before this physics step, read once for all the following drivers.
struct FollowPlaces {
    // The largest value, so that a first step counted as 0 still differs and fills the list.
    std::uint64_t step = ~std::uint64_t{0};
    struct Car {
        const AICarController* driver;
        glm::vec2 position, forward;
        float followDistance;
    };
    std::vector<Car> cars;
};

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

glm::vec2 Heading(const engine::Transform& t) {
    const glm::vec2 forward = Flat(t.forward());
    return glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec2(0, 1);
}

// Distance ahead of `from` along its heading when `to` stands in its path within `reach`, else -1.
float AheadIn(const FollowPlaces::Car& from, glm::vec2 to, float reach) {
    const glm::vec2 d = to - from.position;
    const float along = glm::dot(d, from.forward);
    // The heading has length 1, so this cross product is the sideways distance itself.
    const float aside = std::abs(d.x * from.forward.y - d.y * from.forward.x);
    return along > 0 && along < reach && aside < kLaneHalf ? along : -1.0f;
}

}  // namespace

// Needs a followDistance above 0, since the result is divided by it; FixedUpdate checks that
// first.
float AICarController::RoomAhead() const {
    auto& places = engine::Context::Of<FollowPlaces>();
    if (places.step != engine::Physics::steps()) {
        places.step = engine::Physics::steps();
        places.cars.clear();
        for (const CarController* car : CarController::AllEnabled()) {
            const auto* driver = car->GetComponent<AICarController>();
            const engine::Transform& t = car->transform();
            places.cars.push_back({driver, Flat(t.position()), Heading(t), driver ? driver->followDistance : 0.0f});
        }
    }
    const auto self = std::find_if(places.cars.begin(), places.cars.end(), [&](auto& c) { return c.driver == this; });
    if (self == places.cars.end()) return 1;
    const float reach = kStopGap + followDistance;
    float nearest = reach;
    for (auto other = places.cars.begin(); other != places.cars.end(); ++other) {
        const float along = other == self ? -1.0f : AheadIn(*self, other->position, reach);
        if (along < 0 || along >= nearest) continue;
        // Two following cars each in the other's path: the earlier listed goes first.
        const bool mutual =
            other->followDistance > 0 && AheadIn(*other, self->position, kStopGap + other->followDistance) >= 0;
        // Ignoring the later listed car lets one of the pair move; if both yielded, they could
        // block each other for good.
        if (mutual && self < other) continue;
        nearest = along;
    }
    // With a followDistance of 10, a car 11.5 m ahead gives (11.5 - 6.5) / 10 = 0.5, and one at
    // 6.5 m or nearer gives 0.
    return std::clamp((nearest - kStopGap) / followDistance, 0.0f, 1.0f);
}

void AICarController::Start() {
    // Without a running engine the CarController drops the throttle and holds its brake.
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
    // A bearing of 15 degrees with a maxSteerAngle of 30 gives 0.5; the floor of 1 degree avoids
    // dividing by zero.
    const float steer = std::clamp(bearing / glm::radians(std::max(car->maxSteerAngle, 1.0f)), -1.0f, 1.0f);
    // Slower into sharp turns, so the car keeps to its loop.
    float wanted = targetSpeed * std::clamp(1 - std::abs(steer) * 0.5f, 0.5f, 1.0f);
    if (followDistance > 0) wanted *= RoomAhead();
    const float speed = car->speed();
    // At a wanted 40, a speed of 37 gives 0.3 and 39 the floor of 0.2; from 40 to 48 the car
    // coasts, and above that it brakes at half.
    const float throttle = speed < wanted ? std::clamp((wanted - speed) / 10, 0.2f, 1.0f) : 0.0f;
    car->Drive({throttle, speed > wanted * 1.2f ? 0.5f : 0.0f, steer});
}

}  // namespace platform::vehicle
