/*
 * Checks the physics through the components that a scene uses: objects get colliders and bodies,
 * time is advanced, and then positions, recorded collisions or query results are compared. Each
 * test starts with a fixed step of 0.02 seconds and a static floor whose top is at y = 0, so
 * heights can be read as distances from the floor. The tolerances leave room for the size of a
 * step and for the slight overlap of touching bodies.
 */
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.hpp"
#include "engine/Collision.hpp"
#include "engine/Physics.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::BoxCollider;
using engine::Rigidbody;
using engine::SceneObject;
using engine::SphereCollider;

// Keeps a copy of each collision reported, so that a test can look at it after the frames have
// run.
struct HitLog : engine::Component {
    void OnCollisionEnter(const engine::Collision& c) override { hits.push_back(c); }
    std::vector<engine::Collision> hits;
};

class RigidBody : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::set_fixedDeltaTime(0.02f);
        floor = SceneObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. It has no Rigidbody,
        // which makes it static.
        floor->transform().set_position({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
        floorLog = floor->AddComponent<HitLog>();
    }

    // `at` is the centre: with the default radius of 0.5, a ball at y = 0.5 just touches the
    // floor.
    SceneObject* Ball(glm::vec3 at, float radius = 0.5f) {
        SceneObject* ball = SceneObject::Create("Ball");
        ball->transform().set_position(at);
        ball->AddComponent<Rigidbody>()->mass = 2;
        ball->AddComponent<SphereCollider>()->radius = radius;
        return ball;
    }

    SceneObject* floor = nullptr;
    HitLog* floorLog = nullptr;
};

TEST_F(RigidBody, FallsOntoStaticGeometryRestsAndBothSidesHearTheHitOnce) {
    SceneObject* ball = Ball({0, 3, 0});
    auto* ballLog = ball->AddComponent<HitLog>();
    // The fall of 2.5 m from y = 3 to y = 0.5 takes about 0.7 seconds, which leaves over two
    // seconds to come to rest.
    Advance(3);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "resting on the floor's top";
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity.y, 0, 0.05f);
    ASSERT_EQ(ballLog->hits.size(), 1u) << "a resting contact is one enter";
    ASSERT_EQ(floorLog->hits.size(), 1u);
    const engine::Collision& hit = ballLog->hits[0];
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.thisCollider, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.rigidbody(), nullptr) << "the floor is static";
    // Landing at about 7 m/s with 2 kg: the stop takes about 14 newton-seconds.
    EXPECT_GT(hit.impulse, 5);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.15f) << "the ball's lowest point, a step into the floor";
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 0.01f) << "away from the floor";
    // Each side gets the contact from its own view, so the floor's normal is the ball's turned
    // around.
    EXPECT_NEAR(floorLog->hits[0].contacts[0].normal.y, -1, 0.01f);
    EXPECT_NEAR(hit.relativeVelocity.y, 7.5f, 1) << "seen from the ball, the floor comes up at it";
}

TEST_F(RigidBody, TeleportAngularVelocityAndInertiaResetReachTheWorld) {
    SceneObject* box = SceneObject::Create("Box");
    box->transform().set_position({0, 5, 0});
    auto* body = box->AddComponent<Rigidbody>();
    // Without gravity the box stays at y = 5, clear of the floor, and no contact disturbs its
    // turn.
    body->useGravity = false;
    // Drag would slow the spin, and 90 degrees per second would no longer make a quarter turn in
    // one second.
    body->angularDrag = 0;
    // Longer along z than along x and y, so its inertia is not the same about every axis.
    box->AddComponent<BoxCollider>()->size = {1, 1, 2};
    body->angularVelocity = {0, glm::radians(90.0f), 0};
    Advance(1);
    const glm::vec3 forward = box->transform().forward();
    EXPECT_NEAR(forward.x, 1, 0.05f) << "a quarter turn about y in one second";

    // The simulation has moved this body already; a position set on the transform must now win
    // over the one the body holds.
    box->transform().set_position({3, 7, 3});
    // Any speed left over would carry the box away from the new place during the two frames below.
    body->velocity = {};
    body->angularVelocity = {};
    body->ResetInertiaTensor();
    Step(2);
    EXPECT_NEAR(glm::distance(box->transform().position(), glm::vec3(3, 7, 3)), 0, 1e-4f)
        << "moved where the scene put it";
    EXPECT_EQ(body->velocity, glm::vec3(0));
    EXPECT_NEAR(glm::length(body->angularVelocity), 0, 1e-5f);
}

TEST_F(RigidBody, KinematicBodyPushesAndDynamicBodiesStack) {
    SceneObject* pusher = SceneObject::Create("Pusher");
    pusher->transform().set_position({-3, 0.5f, 0});
    auto* kinematic = pusher->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    kinematic->velocity = {2, 0, 0};
    pusher->AddComponent<BoxCollider>();
    SceneObject* ball = Ball({0, 0.5f, 0});
    Advance(2);
    // Two seconds at 2 m/s lead from x = -3 to x = 1, as if the ball were not there. The ball
    // began at x = 0, so it can lie beyond 1.4 only by being pushed.
    EXPECT_NEAR(pusher->transform().position().x, 1, 0.05f) << "a kinematic body keeps its own course";
    EXPECT_GT(ball->transform().position().x, 1.4f) << "and pushes what is in its way";
}

TEST_F(RigidBody, RaycastFindsTheNearestSolidColliderAndNotTriggers) {
    SceneObject* zone = SceneObject::Create("Zone");
    zone->transform().set_position({0, 2, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    SceneObject* car = SceneObject::Create("Car");
    car->transform().set_position({0, 4, 0});
    car->AddComponent<Rigidbody>()->useGravity = false;
    auto* bumper = SceneObject::Create("Bumper", &car->transform());
    // Relative to the car at (0, 4, 0), which puts the bumper at (2, 4, 0) in the world.
    bumper->transform().set_localPosition({2, 0, 0});
    bumper->AddComponent<BoxCollider>();
    car->AddComponent<SphereCollider>();
    SceneObject* banner = SceneObject::CreateUI("Banner");
    banner->AddComponent<BoxCollider>()->size = {100, 100, 100};  // pixels on the screen
    Step(2);                                                      // one physics step

    auto hit = engine::Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, car->GetComponent<SphereCollider>()) << "a UI object's box is not in the world";
    // The sphere is centred at y = 4 with radius 0.5, so its top is at 4.5, which is 10 - 4.5 =
    // 5.5 below the start of the ray.
    EXPECT_NEAR(hit->distance, 5.5f, 0.01f);
    EXPECT_NEAR(hit->normal.y, 1, 0.01f);
    // At x = 2 the ray misses the car's sphere and meets the bumper. The collider named is the
    // child's, the body the parent's.
    hit = engine::Physics::Raycast({2, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, bumper->GetComponent<BoxCollider>()) << "a child collider of a body is named";
    EXPECT_EQ(hit->rigidbody(), car->GetComponent<Rigidbody>());
    // Starts below the car's sphere, which ends at y = 3.5, so only the trigger lies between the
    // ray and the floor.
    hit = engine::Physics::Raycast({0, 3, 0}, {0, -1, 0});
    ASSERT_TRUE(hit) << "the trigger zone is passed through";
    EXPECT_EQ(hit->collider, floor->GetComponent<BoxCollider>());
    // The floor's top is 3 away and the range ends at 2.5.
    EXPECT_FALSE(engine::Physics::Raycast({0, 3, 0}, {0, -1, 0}, 2.5f)) << "the floor lies beyond the range";
    // A zero vector gives no direction to search in, and the answer is no hit.
    EXPECT_FALSE(engine::Physics::Raycast({0, 3, 0}, {0, 0, 0}));
}

TEST_F(RigidBody, CapsuleAndMeshCollidersAreSolid) {
    SceneObject* ramp = SceneObject::Create("Ramp");
    ramp->transform().set_position({5, 0, 0});
    auto* mesh = ramp->AddComponent<engine::MeshCollider>();
    // A flat square at height 1, reaching from x = 4 to x = 6 in the world.
    mesh->vertices = {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}};
    // Both triangles are wound to face up, towards the falling pill. In 0, 2, 1 the edges from the
    // first corner are (2, 0, 2) and (2, 0, 0), and their cross product (0, 4, 0) points along y.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    SceneObject* pill = SceneObject::Create("Pill");
    pill->transform().set_position({5, 4, 0});
    pill->AddComponent<Rigidbody>();
    auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.25f;
    // The height includes the round ends: standing on the mesh at y = 1, the pill has its centre
    // at 1 + 0.5 = 1.5.
    capsule->height = 1;
    Advance(3);
    EXPECT_NEAR(pill->transform().position().y, 1.5f, 0.1f) << "standing on the mesh, half its height up";
    // The small box lies where the two touch, so it finds the mesh and the pill; the floor's top
    // at y = 0 is out of its reach.
    EXPECT_EQ(engine::Physics::OverlapBox({5, 1, 0}, {0.1f, 0.1f, 0.1f}).size(), 2u);
}

}  // namespace
