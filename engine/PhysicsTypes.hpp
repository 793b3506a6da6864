#pragma once

namespace engine {

/// Registers Rigidbody, BoxCollider and SphereCollider with their authored fields.
void RegisterPhysicsTypes();

}  // namespace engine
