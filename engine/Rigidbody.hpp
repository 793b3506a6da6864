#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.hpp"

namespace engine {

/// A body the physics world moves: the solid colliders on its object and its children (down
/// to another body) make its shape; its trigger colliders take part in trigger contacts.
class Rigidbody final : public Component {
public:
    Rigidbody();

    /// Moved only by its velocity (no gravity, no pushes), yet pushes other bodies.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// Slows the motion by this share per second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// The centre of mass in the object's own space.
    glm::vec3 centerOfMass{0, 0, 0};
    /// World-space velocity in units per second.
    glm::vec3 velocity{0, 0, 0};
    /// World-space spin in radians per second.
    glm::vec3 angularVelocity{0, 0, 0};

    /// Recomputes the inertia tensor from the body's shape and mass at the next step.
    void ResetInertiaTensor() { ++inertiaResets_; }
    /// A force in newtons applied over the next step.
    void AddForce(glm::vec3 force) { force_ += force; }

private:
    friend class Physics;
    friend class PhysicsWorld;
    glm::vec3 force_{0, 0, 0};
    unsigned inertiaResets_ = 0;
};

}  // namespace engine
