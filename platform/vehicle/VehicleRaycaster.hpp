#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btCollisionWorld;

namespace platform::vehicle {

/// The wheel rays of one car: the nearest hit of a body that responds to contacts, as Bullet's
/// default raycaster finds it, with the car's own chassis left out before any shape is tested
/// (a wheel's ray starts inside it) and boxes cast without Bullet's general setup around them.
class VehicleRaycaster final : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld& world, const btCollisionObject& chassis);

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace platform::vehicle
