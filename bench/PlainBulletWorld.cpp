/*
 * Simulates box-shaped cars among static boxes directly on Bullet. Adding a box or a car builds
 * its shapes and bodies and registers them with one dynamics world; each step then runs the
 * vehicles with the controls last set by the drive call. Bullet keeps raw pointers to all of it,
 * so heap ownership and member order here decide what stays valid.
 */
#include "bench/PlainBulletWorld.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/vehicle/VehicleRaycaster.hpp"

namespace bench {
namespace {

btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }

// Members are destroyed in reverse order, so the vehicle goes before the raycaster and body it
// points to, and the body before its shapes. Each part is on the heap, so its address survives
// moves of this struct.
struct PlainCar {
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>();
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    const PlainCarModel* model = nullptr;
};

}  // namespace

// The world is declared after the dispatcher, broadphase and solver it uses, and before the
// bodies, which therefore die first.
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
    std::vector<std::unique_ptr<PlainCarModel>> models;

    explicit Impl(bool own) : ownRaycaster(own) { world.setGravity({0, -9.81f, 0}); }
    // Unregisters everything while it still exists; otherwise the world's own destructor would
    // meet dangling body pointers.
    ~Impl() {
        for (PlainCar& car : cars) {
            world.removeAction(car.vehicle.get());
            world.removeRigidBody(car.body.get());
        }
        for (auto& body : statics) world.removeRigidBody(body.get());
    }
    void Add(PlainCar& car, const PlainCarModel& model, glm::vec3 position);
};

void PlainBulletWorld::Impl::Add(PlainCar& car, const PlainCarModel& model, glm::vec3 position) {
    car.model = &model;
    for (const PlainCarModel::Box& box : model.boxes) {
        // Bullet takes half extents: a width of 1.8 becomes 0.9.
        car.boxes.push_back(std::make_unique<btBoxShape>(Bt(box.size * 0.5f)));
        // A Bullet body's origin is its centre of mass, so shapes shift by it: a box at height
        // 0.45 with the centre at -0.2 sits at 0.65.
        car.compound->addChildShape(btTransform(btQuaternion::getIdentity(), Bt(box.center - model.centerOfMass)),
                                    car.boxes.back().get());
    }
    btVector3 inertia(0, 0, 0);
    car.compound->calculateLocalInertia(model.mass, inertia);
    car.body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(model.mass, nullptr, car.compound.get(), inertia));
    car.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(position + model.centerOfMass)));
    car.body->setDamping(0, model.angularDrag);
    // A car that fell asleep at rest would not respond to engine force.
    car.body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(car.body.get());
    if (ownRaycaster) car.raycaster = std::make_unique<platform::vehicle::VehicleRaycaster>(world, *car.body);
    else car.raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = model.stiffness;
    tuning.m_suspensionDamping = model.damping * 0.5f;
    tuning.m_suspensionCompression = model.damping;
    tuning.m_frictionSlip = model.frictionSlip;
    // Centimetres, and twice the rest length: 0.3 m gives 60.
    tuning.m_maxSuspensionTravelCm = model.restLength * 200;
    tuning.m_maxSuspensionForce = 1e6f;
    car.vehicle = std::make_unique<btRaycastVehicle>(tuning, car.body.get(), car.raycaster.get());
    // Axis indices for right, up and forward: x, y, z.
    car.vehicle->setCoordinateSystem(0, 1, 2);
    for (const PlainCarModel::Wheel& w : model.wheels) {
        btWheelInfo& wheel = car.vehicle->addWheel(Bt(w.position - model.centerOfMass), {0, -1, 0}, {-1, 0, 0},
                                                   model.restLength, w.radius, tuning, w.steers);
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
    // The raw pointer stays good after the move below, which transfers ownership only.
    impl_->world.addRigidBody(body.get());
    impl_->statics.push_back(std::move(body));
}

void PlainBulletWorld::AddCar(const PlainCarModel& model, glm::vec3 position) {
    // A private heap copy, so the car's model pointer outlives the caller's model and growth of
    // the list.
    impl_->models.push_back(std::make_unique<PlainCarModel>(model));
    impl_->Add(impl_->cars.emplace_back(), *impl_->models.back(), position);
}

void PlainBulletWorld::Drive(float engineForce, float brake) {
    for (PlainCar& car : impl_->cars)
        for (int i = 0; i < car.vehicle->getNumWheels(); ++i) {
            // Wheels were added in model order, so one index serves both lists. Undriven wheels
            // get an explicit zero.
            car.vehicle->applyEngineForce(car.model->wheels[i].drives ? engineForce : 0, i);
            car.vehicle->setBrake(brake, i);
            car.vehicle->setSteeringValue(0, i);
        }
}

// Exactly one substep of dt. With Bullet's default 1/60 s substep, a 0.02 s call would simulate
// 0.0167 s and carry over the rest.
void PlainBulletWorld::Step(float dt) { impl_->world.stepSimulation(dt, 1, dt); }

std::size_t PlainBulletWorld::carCount() const { return impl_->cars.size(); }

glm::vec3 PlainBulletWorld::carPosition(std::size_t car) const {
    const PlainCar& c = impl_->cars[car];
    // Undoes the centre-of-mass shift in the body's own frame, so it also holds for a turned car:
    // an upright body at height 0.3 with the centre at -0.2 gives 0.5.
    const btVector3 at = c.body->getWorldTransform() * Bt(-c.model->centerOfMass);
    return {at.x(), at.y(), at.z()};
}

}  // namespace bench
