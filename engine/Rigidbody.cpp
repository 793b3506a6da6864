/*
 * Registers each body with the physics on construction and advances its position by velocity.
 */
#include "engine/Rigidbody.hpp"

#include "engine/Physics.hpp"
#include "engine/Transform.hpp"

namespace engine {

Rigidbody::Rigidbody() { Physics::Register(this); }

void Rigidbody::Integrate(float dt) {
    // Velocity changes before the move, so this step's gravity already counts.
    if (useGravity && !isKinematic) velocity += Physics::gravity() * dt;
    if (velocity != glm::vec3(0)) transform().set_position(transform().position() + velocity * dt);
}

}  // namespace engine
