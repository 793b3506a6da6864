#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

/// One point where two solid colliders touch, in world space.
struct ContactPoint {
    glm::vec3 point{0, 0, 0};
    /// Points away from the other collider.
    glm::vec3 normal{0, 0, 0};
};

/// A contact between two solid colliders, as one side hears it: `collider` is the other side.
struct Collision {
    Collider* collider = nullptr;
    Collider* thisCollider = nullptr;
    /// The total impulse the contact applied in this step, newton-seconds.
    float impulse = 0;
    /// The other side's velocity relative to this side's.
    glm::vec3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;

    Rigidbody* rigidbody() const;
};

}  // namespace engine
