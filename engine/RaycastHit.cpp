/*
 * Finds the hit's rigidbody through its collider, null without one.
 */
#include "engine/RaycastHit.hpp"

#include "engine/Collider.hpp"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
