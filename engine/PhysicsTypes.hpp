#pragma once

namespace engine {

/// Registers Rigidbody, BoxCollider and SphereCollider with their authored fields (once).
void RegisterPhysicsTypes();

}  // namespace engine
