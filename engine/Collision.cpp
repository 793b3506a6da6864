/*
 * Finds the other side's rigid body, or null without a collider.
 */
#include "engine/Collision.hpp"

#include "engine/Collider.hpp"

namespace engine {

Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
