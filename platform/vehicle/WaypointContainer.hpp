#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/Transform.hpp"

namespace platform::vehicle {

/// A loop of waypoints AI cars follow: the listed points, or the object's children in order.
class WaypointContainer final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> waypoints;

    /// The enabled containers of the loaded scenes, in the order they were enabled.
    static std::vector<WaypointContainer*> AllEnabled();

    /// The live waypoints, in order.
    std::vector<engine::Transform*> points() const;
    int count() const { return static_cast<int>(points().size()); }
    /// Waypoint `index`, wrapping around the loop; the container's own place when empty.
    glm::vec3 point(int index) const;
    /// The waypoint nearest to `position`, or -1 when there are none.
    int NearestIndex(glm::vec3 position) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform::vehicle
