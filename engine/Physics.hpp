#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

/// The physics step: moves rigid bodies and reports trigger contacts. A pair counts when one
/// collider is a trigger, they overlap, and at least one side has a rigid body (not the
/// same one). Contacts are kept by weak reference and compared with the previous step, so
/// a collider that was disabled, destroyed or switched off while touching gets its exit at
/// the next step.
class Physics {
public:
    /// Runs at every physics step of a frame (after the fixed-update walk).
    static void Step();
    /// Active, enabled colliders (triggers too) overlapping the sphere.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius);

    static glm::vec3 gravity();
    static void set_gravity(glm::vec3 gravity);

private:
    friend class Collider;
    friend class Rigidbody;
    static void Register(Collider* collider);
    static void Register(Rigidbody* body);
};

}  // namespace engine
