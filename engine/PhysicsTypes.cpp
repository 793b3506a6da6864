#include "engine/PhysicsTypes.hpp"

#include "engine/Collider.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity);
    TypeRegistry::RegisterComponent<Collider>("Collider").Field("isTrigger", &Collider::isTrigger);
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction, 0, 2);
    TypeRegistry::RegisterComponent<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles);
}

}  // namespace engine
