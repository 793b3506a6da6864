#include "engine/PhysicsTypes.hpp"

#include "engine/Collider.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

// The ranges keep Bullet's numbers sound: beyond them a step gives infinities or a body that
// tunnels and flies off. Sizes and places in metres, masses in kilograms.
namespace {
constexpr float kReach = 1e4f;  ///< the farthest a collider's centre, size or vertex may go
}  // namespace

void RegisterPhysicsTypes() {
    TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass, 0.01f, 1e5f)
        .Field("drag", &Rigidbody::drag, 0.f, 100.f)
        .Field("angularDrag", &Rigidbody::angularDrag, 0.f, 100.f)
        .Field("centerOfMass", &Rigidbody::centerOfMass, -100.f, 100.f)
        .Field("velocity", &Rigidbody::velocity, -1000.f, 1000.f)
        .Field("angularVelocity", &Rigidbody::angularVelocity, -100.f, 100.f);
    TypeRegistry::RegisterComponent<Collider>("Collider").Field("isTrigger", &Collider::isTrigger);
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center, -kReach, kReach)
        .Field("size", &BoxCollider::size, 0.f, kReach);
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center, -kReach, kReach)
        .Field("radius", &SphereCollider::radius, 0.f, kReach);
    TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center, -kReach, kReach)
        .Field("radius", &CapsuleCollider::radius, 0.f, kReach)
        .Field("height", &CapsuleCollider::height, 0.f, kReach)
        .Field("direction", &CapsuleCollider::direction, 0, 2);
    TypeRegistry::RegisterComponent<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Field("vertices", &MeshCollider::vertices, -kReach, kReach)
        .Field("triangles", &MeshCollider::triangles);
}

}  // namespace engine
