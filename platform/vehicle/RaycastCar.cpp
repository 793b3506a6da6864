/*
 * Wraps Bullet's raycast vehicle around an existing chassis body. The constructor turns the
 * controller's settings into tuning and wheels and registers the vehicle with the physics world,
 * which steps it from then on. Apply only stores forces and steering for the coming steps; they
 * stay in force until the next Apply.
 */
#include "platform/vehicle/RaycastCar.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/PhysicsWorld.hpp"
#include "engine/Rigidbody.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleRaycaster.hpp"

namespace platform::vehicle {
namespace {

btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

RaycastCar::RaycastCar(engine::Rigidbody& chassis, const CarController& settings) {
    auto& world = engine::PhysicsWorld::Of();
    btRigidBody& body = world.BodyOf(chassis);
    body.setActivationState(DISABLE_DEACTIVATION);  // a parked car must still feel the suspension
    raycaster_ = std::make_unique<VehicleRaycaster>(world.dynamics(), body);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = settings.suspensionStiffness;
    // With a damping of 4.4 the springs get 4.4 while compressing and 2.2 while extending.
    tuning.m_suspensionDamping = settings.suspensionDamping * 0.5f;
    tuning.m_suspensionCompression = settings.suspensionDamping;
    tuning.m_frictionSlip = settings.frictionSlip;
    // Bullet takes the travel in centimetres: a rest length of 0.3 gives 60, twice that length.
    tuning.m_maxSuspensionTravelCm = settings.suspensionRestLength * 200;
    tuning.m_maxSuspensionForce = 1e6f;  // the stiffness alone shapes the springs
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &body, raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);  // right x, up y, forward z
    for (const WheelSettings& w : settings.wheels) {
        // Bullet's body frame has its origin at the centre of mass, so the wheel places are
        // shifted by it.
        btWheelInfo& wheel = vehicle_->addWheel(Bt(w.position - chassis.centerOfMass), {0, -1, 0}, {-1, 0, 0},
                                                settings.suspensionRestLength, w.radius, tuning, w.steers);
        wheel.m_rollInfluence = 0.1f;  // keeps cars on their wheels in tight turns
    }
    world.AddAction(chassis, vehicle_.get(), alive_);
}

// The world must drop its pointer before the members are destroyed; vehicle_ then goes before the
// raycaster_ it uses, by declaration order.
RaycastCar::~RaycastCar() { engine::PhysicsWorld::Of().RemoveAction(vehicle_.get()); }

bool RaycastCar::alive() const { return alive_; }

void RaycastCar::Apply(const std::vector<WheelSettings>& wheels, float engineForce, float brakeForce, float steering) {
    // The smaller count bounds the loop, so a settings list that changed length since the wheels
    // were built is never overrun.
    for (int i = 0; i < vehicle_->getNumWheels() && i < static_cast<int>(wheels.size()); ++i) {
        vehicle_->applyEngineForce(wheels[i].drives ? engineForce : 0, i);
        vehicle_->setBrake(brakeForce, i);
        vehicle_->setSteeringValue(wheels[i].steers ? steering : 0, i);
    }
}

float RaycastCar::forwardSpeed() const { return vehicle_->getCurrentSpeedKmHour(); }

int RaycastCar::wheelCount() const { return vehicle_->getNumWheels(); }

// The wheel places of the last step (recomputing them would clear the ground contacts).
glm::vec3 RaycastCar::wheelPosition(int wheel) const {
    return Glm(vehicle_->getWheelInfo(wheel).m_worldTransform.getOrigin());
}

glm::quat RaycastCar::wheelRotation(int wheel) const {
    const btQuaternion q = vehicle_->getWheelInfo(wheel).m_worldTransform.getRotation();
    // glm's constructor takes w first, while Bullet's order is x, y, z, w.
    return {q.w(), q.x(), q.y(), q.z()};
}

bool RaycastCar::wheelGrounded(int wheel) const { return vehicle_->getWheelInfo(wheel).m_raycastInfo.m_isInContact; }

}  // namespace platform::vehicle
