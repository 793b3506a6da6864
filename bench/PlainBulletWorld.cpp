#include "bench/PlainBulletWorld.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/vehicle/VehicleRaycaster.hpp"

namespace bench {
namespace {

btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }

struct PlainCar {
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    const PlainCarSpec* spec = nullptr;
};

}  // namespace

struct PlainBulletWorld::Impl {
    bool ownRaycaster;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btBoxShape>> staticShapes;
    std::vector<std::unique_ptr<btRigidBody>> statics;
    std::vector<PlainCar> cars;
    std::vector<std::unique_ptr<PlainCarSpec>> specs;

    explicit Impl(bool own) : ownRaycaster(own) { world.setGravity({0, -9.81f, 0}); }
    ~Impl() {
        for (PlainCar& car : cars) {
            world.removeAction(car.vehicle.get());
            world.removeRigidBody(car.body.get());
        }
        for (auto& body : statics) world.removeRigidBody(body.get());
    }
    void Add(PlainCar& car, const PlainCarSpec& spec, glm::vec3 position);
};

void PlainBulletWorld::Impl::Add(PlainCar& car, const PlainCarSpec& spec, glm::vec3 position) {
    car.spec = &spec;
    for (const PlainCarSpec::Box& box : spec.boxes) {
        car.boxes.push_back(std::make_unique<btBoxShape>(Bt(box.size * 0.5f)));
        car.compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(box.center - spec.centerOfMass)),
                                    car.boxes.back().get());
    }
    btVector3 inertia(0, 0, 0);
    car.compound->calculateLocalInertia(spec.mass, inertia);
    car.body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(spec.mass, nullptr, car.compound.get(), inertia));
    car.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(position + spec.centerOfMass)));
    car.body->setDamping(0, spec.angularDrag);
    car.body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(car.body.get());
    if (ownRaycaster) car.raycaster = std::make_unique<platform::vehicle::VehicleRaycaster>(world, *car.body);
    else car.raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = spec.stiffness;
    tuning.m_suspensionDamping = spec.damping * 0.5f;
    tuning.m_suspensionCompression = spec.damping;
    tuning.m_frictionSlip = spec.frictionSlip;
    tuning.m_maxSuspensionTravelCm = spec.restLength * 200;
    tuning.m_maxSuspensionForce = 1e6f;
    car.vehicle = std::make_unique<btRaycastVehicle>(tuning, car.body.get(), car.raycaster.get());
    car.vehicle->setCoordinateSystem(0, 1, 2);
    for (const PlainCarSpec::Wheel& w : spec.wheels) {
        btWheelInfo& wheel = car.vehicle->addWheel(Bt(w.position - spec.centerOfMass), {0, -1, 0}, {-1, 0, 0},
                                                   spec.restLength, w.radius, tuning, w.steers);
        wheel.m_rollInfluence = 0.1f;
    }
    world.addAction(car.vehicle.get());
}

PlainBulletWorld::PlainBulletWorld(bool ownRaycaster) : impl_(std::make_unique<Impl>(ownRaycaster)) {}
PlainBulletWorld::~PlainBulletWorld() = default;

void PlainBulletWorld::AddStaticBox(glm::vec3 center, glm::vec3 size) {
    impl_->staticShapes.push_back(std::make_unique<btBoxShape>(Bt(size * 0.5f)));
    auto body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, nullptr, impl_->staticShapes.back().get()));
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    impl_->world.addRigidBody(body.get());
    impl_->statics.push_back(std::move(body));
}

void PlainBulletWorld::AddCar(const PlainCarSpec& spec, glm::vec3 position) {
    impl_->specs.push_back(std::make_unique<PlainCarSpec>(spec));
    impl_->Add(impl_->cars.emplace_back(), *impl_->specs.back(), position);
}

void PlainBulletWorld::Drive(float engineForce, float brake) {
    for (PlainCar& car : impl_->cars)
        for (int i = 0; i < car.vehicle->getNumWheels(); ++i) {
            car.vehicle->applyEngineForce(car.spec->wheels[i].drives ? engineForce : 0, i);
            car.vehicle->setBrake(brake, i);
            car.vehicle->setSteeringValue(0, i);
        }
}

void PlainBulletWorld::Step(float dt) { impl_->world.stepSimulation(dt, 1, dt); }

std::size_t PlainBulletWorld::carCount() const { return impl_->cars.size(); }

glm::vec3 PlainBulletWorld::carPosition(std::size_t car) const {
    const PlainCar& c = impl_->cars[car];
    const btVector3 at = c.body->getWorldTransform() * Bt(-c.spec->centerOfMass);
    return {at.x(), at.y(), at.z()};
}

}  // namespace bench
