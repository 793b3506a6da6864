#pragma once

namespace engine {

/// Registers Rigidbody and the colliders (box, sphere, capsule, mesh) with their authored fields.
void RegisterPhysicsTypes();

}  // namespace engine
