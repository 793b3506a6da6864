#pragma once

#include "engine/Component.hpp"
#include "platform/PlatformFwd.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace platform::vehicle {

/// Drives the CarController on its object round its waypoint loop: steers at the next
/// waypoint, holds `targetSpeed`, and moves on once within `reachDistance` of it. With a
/// `followDistance` it slows for any car in its path (within 2 m of its heading) closer than
/// 6.5 m (centre to centre) plus that, stopping at 6.5 m; of two following cars each in the
/// other's path, the later enabled waits.
class AICarController final : public engine::Component {
public:
    engine::Ref<WaypointContainer> waypointContainer;
    float targetSpeed = 40;  ///< km/h
    float reachDistance = 6;
    float followDistance = 0;  ///< metres; 0: never slows for other cars

    /// The waypoint now driven to.
    int currentWaypoint() const { return current_; }

    void Start() override;
    void FixedUpdate() override;

private:
    /// The share of the wanted speed the car ahead leaves (1 when none is close).
    float RoomAhead() const;
    int current_ = 0;
};

}  // namespace platform::vehicle
