#include "platform/vehicle/VehicleRaycaster.hpp"

#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <btBulletDynamicsCommon.h>

namespace platform::vehicle {
namespace {

// The ray's point as Bullet casts it: a sphere of radius 0, whose support is always the origin
// (Bullet's sphere reaches the same zero through a normalisation).
struct RayPoint final : btSphereShape {
    RayPoint() : btSphereShape(0) {}
    btVector3 localGetSupportingVertex(const btVector3&) const override { return {0, 0, 0}; }
};

// The nearest hit along one ray, passing over the chassis as the broadphase offers it. Boxes are
// cast as Bullet casts them (its subsimplex cast, number for number), without the general setup
// around it; every other shape goes through Bullet's own test.
struct NearestHit final : btBroadphaseRayCallback {
    NearestHit(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
        : chassis(&chassis),
          from(btQuaternion::getIdentity(), from),
          to(btQuaternion::getIdentity(), to),
          closest(from, to) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (closest.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object == chassis || !closest.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) CastAtBox(*object, static_cast<const btBoxShape&>(*shape));
        else btCollisionWorld::rayTestSingle(from, to, object, shape, object->getWorldTransform(), closest);
        return true;
    }

    void CastAtBox(const btCollisionObject& object, const btBoxShape& box) {
        btVoronoiSimplexSolver simplex;
        btSubsimplexConvexCast cast(&point, &box, &simplex);
        btConvexCast::CastResult result;
        result.m_fraction = closest.m_closestHitFraction;
        const btTransform& pose = object.getWorldTransform();
        if (!cast.calcTimeOfImpact(from, to, pose, pose, result)) return;
        if (result.m_normal.length2() <= btScalar(0.0001) || result.m_fraction >= closest.m_closestHitFraction) return;
        result.m_normal = from.getBasis() * result.m_normal;
        result.m_normal.normalize();
        btCollisionWorld::LocalRayResult hit(&object, nullptr, result.m_normal, result.m_fraction);
        closest.addSingleResult(hit, true);
    }

    const btCollisionObject* chassis;
    btTransform from, to;
    RayPoint point;
    btCollisionWorld::ClosestRayResultCallback closest;
};

}  // namespace

VehicleRaycaster::VehicleRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
    : world_(world), chassis_(chassis) {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    NearestHit ray(from, to, chassis_);
    world_.getBroadphase()->rayTest(from, to, ray);
    if (!ray.closest.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(ray.closest.m_collisionObject);
    if (!body || !body->hasContactResponse()) return nullptr;
    result.m_hitPointInWorld = ray.closest.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.closest.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.closest.m_closestHitFraction;
    return const_cast<btRigidBody*>(body);
}

}  // namespace platform::vehicle
