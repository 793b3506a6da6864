/*
 * Casts rays through a small Bullet world and compares VehicleRaycaster with Bullet's default
 * vehicle raycaster. VehicleRaycaster is built with one body to pass over; the tests check that it
 * ignores that body and otherwise reports what the default reports. Each test adds its boxes,
 * calls updateAabbs so that the broadphase knows their bounds, and then casts; the simulation is
 * never stepped, so the boxes stay where they were put.
 */
#include <array>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "platform/vehicle/VehicleRaycaster.hpp"

namespace {

using platform::vehicle::VehicleRaycaster;

// A bare Bullet world: a ground slab at y 0, a chassis box over it and, when asked, a crate
// between them.
class VehicleRaycasterTest : public ::testing::Test {
protected:
    // Adds a box given by its centre and half extents. Mass 0, the default, makes a static body in
    // Bullet, which needs no inertia. The body keeps only a raw pointer to its shape, so the
    // fixture owns both.
    btRigidBody& AddBox(btVector3 center, btVector3 half, btScalar mass = 0) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
        bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shapes.back().get(), inertia)));
        // Placed before it joins the world, which takes the body's first bounds from this
        // transform.
        bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
        world.addRigidBody(bodies.back().get());
        return *bodies.back();
    }

    // The bodies are destroyed before the world, being declared after it, so they must leave it
    // first or it would be left with dangling pointers.
    void TearDown() override {
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }

    // The order of these members matters: the world uses the four above it and must be destroyed
    // before them, and the bodies before their shapes.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

struct Cast {
    void* hit;
    btVehicleRaycaster::btVehicleRaycasterResult result;
};

Cast CastWith(btVehicleRaycaster& raycaster, btVector3 from, btVector3 to) {
    Cast cast{};
    cast.hit = raycaster.castRay(from, to, cast.result);
    return cast;
}

// A Bullet vector's three numbers (its fourth is padding).
std::array<btScalar, 3> Xyz(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

TEST_F(VehicleRaycasterTest, PassesOverItsOwnChassisAndFindsWhatIsBelow) {
    btRigidBody& ground = AddBox({0, -0.5f, 0}, {20, 0.5f, 20});
    btRigidBody& chassis = AddBox({0, 1.5f, 0}, {1, 0.5f, 2}, 1000);
    world.updateAabbs();
    VehicleRaycaster own(world, chassis);
    btDefaultVehicleRaycaster byDefault(&world);
    // From above the roof, through the chassis, to below the ground.
    const Cast through = CastWith(own, {0.5f, 3, 0}, {0.5f, -1, 0});
    EXPECT_EQ(through.hit, &ground);
    EXPECT_NEAR(through.result.m_hitPointInWorld.y(), 0, 1e-3);
    EXPECT_NEAR(through.result.m_distFraction, 0.75, 1e-3);
    EXPECT_NEAR(through.result.m_hitNormalInWorld.y(), 1, 1e-4);
    EXPECT_EQ(CastWith(byDefault, {0.5f, 3, 0}, {0.5f, -1, 0}).hit, &chassis) << "the default meets the roof";
    // Another car's chassis is in the way as any body is.
    VehicleRaycaster other(world, ground);
    EXPECT_EQ(CastWith(other, {0.5f, 3, 0}, {0.5f, -1, 0}).hit, &chassis);
}

// The chassis spans y 0.7 to 1.7, so the mounts at y 1 lie inside it. The rays end at y -0.5; the
// one over the crate meets its top at y 0.5, a third of the way, and the others meet the ground at
// two thirds.
TEST_F(VehicleRaycasterTest, AWheelRayFromInsideTheChassisMeetsWhatTheDefaultMeets) {
    btRigidBody& chassis = AddBox({0, 1.2f, 0}, {1, 0.5f, 2}, 1000);
    AddBox({0, -0.5f, 0}, {20, 0.5f, 20});
    btRigidBody& crate = AddBox({-0.8f, 0.25f, 1.5f}, {0.25f, 0.25f, 0.25f});
    world.updateAabbs();
    VehicleRaycaster own(world, chassis);
    btDefaultVehicleRaycaster byDefault(&world);
    // Four wheel rays from the suspension mounts inside the chassis, one of them over the crate.
    for (const btVector3 mount :
         {btVector3(-0.8f, 1, 1.5f), btVector3(0.8f, 1, 1.5f), btVector3(-0.8f, 1, -1.5f), btVector3(0.8f, 1, -1.5f)}) {
        const btVector3 to = mount - btVector3(0, 1.5f, 0);
        const Cast a = CastWith(own, mount, to), b = CastWith(byDefault, mount, to);
        ASSERT_EQ(a.hit, b.hit);
        // Compared exactly, not within a tolerance: both raycasters must give the same numbers.
        EXPECT_EQ(Xyz(a.result.m_hitPointInWorld), Xyz(b.result.m_hitPointInWorld));
        EXPECT_EQ(Xyz(a.result.m_hitNormalInWorld), Xyz(b.result.m_hitNormalInWorld));
        EXPECT_EQ(a.result.m_distFraction, b.result.m_distFraction);
    }
    // Agreement alone would also hold if both missed, so one hit is checked by name.
    EXPECT_EQ(CastWith(own, {-0.8f, 1, 1.5f}, {-0.8f, -0.5f, 1.5f}).hit, &crate);
}

TEST_F(VehicleRaycasterTest, ABodyWithoutContactResponseStopsTheRayAsWithTheDefault) {
    btRigidBody& chassis = AddBox({0, 3, 0}, {1, 0.5f, 2}, 1000);
    AddBox({0, -0.5f, 0}, {20, 0.5f, 20});
    btRigidBody& ghost = AddBox({0, 1, 0}, {2, 0.1f, 2});
    ghost.setCollisionFlags(ghost.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.updateAabbs();
    VehicleRaycaster own(world, chassis);
    btDefaultVehicleRaycaster byDefault(&world);
    // The ray meets the ghost's top at y 1.1 before the ground at y 0. The answer is null, not the
    // ground: the nearest body ends the search even when it can't be stood on.
    EXPECT_EQ(CastWith(own, {0, 2.4f, 0}, {0, -1, 0}).hit, nullptr);
    EXPECT_EQ(CastWith(byDefault, {0, 2.4f, 0}, {0, -1, 0}).hit, nullptr);
    // This ray ends at y 1.5, above the ghost.
    EXPECT_EQ(CastWith(own, {0, 2.4f, 0}, {0, 1.5f, 0}).hit, nullptr) << "nothing within reach";
}
