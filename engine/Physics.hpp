#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/RaycastHit.hpp"

namespace engine {

class Collider;
class Rigidbody;

/// The physics step: a rigid-body world (Bullet) moves bodies against the solid colliders,
/// reports solid contacts (`OnCollisionEnter`) and trigger contacts. A trigger pair counts
/// when one collider is a trigger, they overlap, and at least one side has a rigid body (not
/// the same one); a trigger is tested only against the colliders whose boxes overlap its own.
/// Contacts are kept by weak reference and compared with the previous step, so
/// a collider that was disabled, destroyed or switched off while touching gets its exit at
/// the next step.
class Physics {
public:
    /// Runs at every physics step of a frame (after the fixed-update walk).
    static void Step();
    /// How many physics steps have run in this run.
    static std::uint64_t steps();
    /// Active, enabled colliders (triggers too) overlapping the sphere.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius);
    /// Active, enabled colliders (triggers too) overlapping the axis-aligned box.
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents);
    /// The nearest solid collider along the ray within `maxDistance` (as of the last step).
    static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = 1e6f);

    static glm::vec3 gravity();
    static void set_gravity(glm::vec3 gravity);

private:
    friend class Collider;
    friend class Rigidbody;
    static void Register(Collider* collider);
    static void Register(Rigidbody* body);
    /// How many rigid bodies were made in this run (a collider's found body stays until then).
    static unsigned bodiesMade();
};

}  // namespace engine
