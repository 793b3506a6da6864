#include "platform/vehicle/VehicleRaycaster.hpp"

#include <btBulletDynamicsCommon.h>

namespace platform::vehicle {
namespace {

// The closest hit, passing over one object as the broadphase offers it.
struct ClosestExceptChassis final : btCollisionWorld::ClosestRayResultCallback {
    ClosestExceptChassis(const btVector3& from, const btVector3& to, const btCollisionObject& skipped)
        : ClosestRayResultCallback(from, to), chassis(&skipped) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != chassis && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* chassis;
};

}  // namespace

VehicleRaycaster::VehicleRaycaster(const btCollisionWorld& world, const btCollisionObject& chassis)
    : world_(world), chassis_(chassis) {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    ClosestExceptChassis ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
    if (!body || !body->hasContactResponse()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btRigidBody*>(body);
}

}  // namespace platform::vehicle
