#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.hpp"

namespace engine {

/// Makes colliders on its object and its children take part in trigger contacts, and moves
/// the object at each physics step.
class Rigidbody final : public Component {
public:
    Rigidbody();

    /// Moved only by its velocity (no gravity).
    bool isKinematic = false;
    bool useGravity = true;
    /// World-space velocity in units per second.
    glm::vec3 velocity{0, 0, 0};

    /// One physics step: gravity (when used and not kinematic), then position += velocity * dt.
    void Integrate(float dt);
};

}  // namespace engine
