#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

/// Where a ray met a solid collider.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    float distance = 0;

    Rigidbody* rigidbody() const;
};

}  // namespace engine
