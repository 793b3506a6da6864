#pragma once

#include "engine/Component.hpp"
#include "platform/PlatformFwd.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace platform::vehicle {

/// Drives the CarController on its object round its waypoint loop: steers at the next
/// waypoint, holds `targetSpeed`, and moves on once within `reachDistance` of it.
class AICarController final : public engine::Component {
public:
    engine::Ref<WaypointContainer> waypointContainer;
    float targetSpeed = 40;  ///< km/h
    float reachDistance = 6;

    /// The waypoint now driven to.
    int currentWaypoint() const { return current_; }

    void Start() override;
    void FixedUpdate() override;

private:
    int current_ = 0;
};

}  // namespace platform::vehicle
