#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/RecordCodec.hpp"

namespace platform::vehicle {

/// One hit a car took: how hard, where (in the car's own space), and where the car stood.
struct CollisionHistory {
    float impulse = 0;
    std::vector<glm::vec3> contactPoints;
    glm::vec3 carPosition{0, 0, 0};
    glm::quat carRotation{1, 0, 0, 0};
};

}  // namespace platform::vehicle

template <>
struct engine::FieldCodec<platform::vehicle::CollisionHistory>
    : engine::RecordCodec<platform::vehicle::CollisionHistory> {};
