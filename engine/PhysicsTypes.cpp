#include "engine/PhysicsTypes.hpp"

#include "engine/Collider.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("velocity", &Rigidbody::velocity);
    TypeRegistry::RegisterComponent<Collider>("Collider").Field("isTrigger", &Collider::isTrigger);
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

}  // namespace engine
