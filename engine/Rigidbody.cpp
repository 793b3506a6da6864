/*
 * Passes a body to Physics::Register from its own constructor.
 */
#include "engine/Rigidbody.hpp"

#include "engine/Physics.hpp"

namespace engine {

Rigidbody::Rigidbody() { Physics::Register(this); }

}  // namespace engine
