#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/vehicle/VehicleInput.hpp"

namespace platform::vehicle {
class CarController;
}

namespace app {

/// A scripted driver that takes the player's car along the roads to a place and stops there.
/// The roads are the scene's waypoint loops: the route runs along them, crossing from one loop
/// to another where their waypoints lie close (at the junctions), then straight to the place.
class Autopilot {
public:
    /// Waypoints of different loops closer than this are joined (a junction).
    static constexpr float kJunctionReach = 8;
    /// A waypoint counts as passed within this distance.
    static constexpr float kWaypointReach = 4;
    /// The place counts as reached within this distance.
    static constexpr float kArrival = 3;

    /// Plans the route from `car`'s place to `destination`.
    Autopilot(const platform::vehicle::CarController& car, glm::vec3 destination);

    /// The controls for this step; once arrived it brakes.
    platform::vehicle::VehicleInput Steer(const platform::vehicle::CarController& car);
    /// At the place and (nearly) at rest.
    bool Arrived(const platform::vehicle::CarController& car) const;

    const std::vector<glm::vec3>& route() const { return route_; }

private:
    std::vector<glm::vec3> route_;  ///< waypoints to pass, the destination last
    std::size_t next_ = 0;
};

}  // namespace app
