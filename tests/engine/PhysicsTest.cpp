/*
 * Places simple colliders in an engine scene, runs frames and compares the trigger messages,
 * positions and query results that come out. The fixture rebuilds the same scene before each test:
 * a trigger box without a body at the origin and a solid sphere with a gravity-free body five
 * units away. Tests move, switch or destroy these, call Step or Advance to let physics react, then
 * read the shared message list. That list is compared in order, so the sequence of messages within
 * a pair and between pairs is part of what is tested.
 */
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/Collider.hpp"
#include "engine/ContentReader.hpp"
#include "engine/Physics.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Rigidbody;
using engine::SceneObject;
using engine::SphereCollider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by all TriggerLog components, which have no link to the fixture. It outlives a test, so
// SetUp has to empty it.
std::vector<std::string> heard;

// Enter and exit are written as "RECEIVER enter OTHER", so one pair gives two lines when both
// objects carry this component. Stays are only counted, because their number depends on how many
// physics steps a frame holds.
struct TriggerLog : engine::Component {
    void OnTriggerEnter(Collider& other) override { heard.push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back(name() + " exit " + other.name()); }
    void OnTriggerStay(Collider& other) override { ++stays; (void)other; }
    int stays = 0;
};

// The distances in the tests rest on a default box one unit wide and a default sphere of radius
// 0.5.
class Physics : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::set_fixedDeltaTime(0.01f);  // at least one physics step per frame
        heard.clear();
        zone = SceneObject::Create("Zone");
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        zoneLog = zone->AddComponent<TriggerLog>();
        car = SceneObject::Create("Car");
        car->transform().set_position({5, 0, 0});
        body = car->AddComponent<Rigidbody>();
        // Without this the car would drop out of reach while a test runs its frames.
        body->useGravity = false;
        car->AddComponent<SphereCollider>();
        car->AddComponent<TriggerLog>();
    }

    void MoveCarIn() {
        // The sphere's edge lands at 0.9 - 0.5 = 0.4, inside the box face at 0.5, so the two
        // overlap by 0.1.
        car->transform().set_position({0.9f, 0, 0});
        Step();
    }

    SceneObject* zone = nullptr;
    SceneObject* car = nullptr;
    Rigidbody* body = nullptr;
    TriggerLog* zoneLog = nullptr;
};

TEST_F(Physics, EnterOnceStayWhileInsideExitOnLeaving) {
    Step();
    EXPECT_THAT(heard, IsEmpty());
    MoveCarIn();
    EXPECT_THAT(heard, ElementsAre("Zone enter Car", "Car enter Zone"));
    // Taken as a baseline, so the test does not depend on whether the entering frame already
    // counts a stay.
    const int staysAfterEnter = zoneLog->stays;
    Step(3);
    // At least, not exactly, three more: a frame may run several physics steps, each of which can
    // report a stay.
    EXPECT_GE(zoneLog->stays, staysAfterEnter + 3);
    car->transform().set_position({1.1f, 0, 0});  // sphere edge just past the box face
    Step();
    EXPECT_THAT(heard, ElementsAre("Zone enter Car", "Car enter Zone", "Zone exit Car", "Car exit Zone"));
}

TEST_F(Physics, ExitReachesTheSideThatCanStillHearAfterLeavingByAnyWay) {
    struct Case {
        const char* what;
        // Reads car and zone through this when called, not when the table is built, so it acts on
        // the scene that SetUp has just remade.
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // A disabled collider leaves both objects able to hear. An inactive car hears nothing itself,
    // but Zone is still told. Once the collider is destroyed, only its former owner gets the exit,
    // and when Zone goes as a whole neither side gets one.
    const std::vector<Case> cases = {
        {"collider disabled", [this] { car->GetComponent<SphereCollider>()->set_enabled(false); },
         {"Zone exit Car", "Car exit Zone"}},
        {"object switched off", [this] { car->SetActive(false); }, {"Zone exit Car"}},
        {"collider destroyed", [this] { SceneObject::Destroy(car->GetComponent<SphereCollider>()); },
         {"Car exit Zone"}},
        {"trigger object destroyed", [this] { SceneObject::Destroy(zone); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an untouched scene, since the one before has disabled or destroyed part
        // of it. The first pass drops the scene made for the test, and the last one is left for
        // the framework to tear down.
        TearDown();
        SetUp();
        MoveCarIn();
        // Drops the two enter messages, leaving only what the act causes.
        heard.clear();
        c.act();
        Step(2);
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(Physics, PairsNeedATriggerAndARigidbodyThatIsNotShared) {
    MoveCarIn();
    heard.clear();
    zone->GetComponent<BoxCollider>()->isTrigger = false;
    Step();
    EXPECT_THAT(heard, ElementsAre("Zone exit Car", "Car exit Zone")) << "two solid colliders never trigger";

    heard.clear();
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    SceneObject::Destroy(body);
    // Destroying the body does not take effect at once: the first physics step still sees it and
    // reports the enter, and the exit follows when it is gone. A single frame would not be enough
    // to show both.
    Step(2);
    EXPECT_THAT(heard, ElementsAre("Zone enter Car", "Car enter Zone", "Zone exit Car", "Car exit Zone"))
        << "without any rigid body the pair ends";

    // A trigger on a child of the body's object shares the body: never a pair with its parent.
    heard.clear();
    auto* sensor = SceneObject::Create("Sensor", &car->transform());
    car->AddComponent<Rigidbody>()->useGravity = false;
    sensor->AddComponent<SphereCollider>()->isTrigger = true;
    sensor->AddComponent<TriggerLog>();
    Step();
    // Zone and Sensor are both triggers and still form a pair. Car and Sensor overlap too, but no
    // line names them together, because both belong to the car's new body.
    EXPECT_THAT(heard, ElementsAre("Zone enter Car", "Car enter Zone", "Zone enter Sensor", "Sensor enter Zone"));
}

TEST_F(Physics, ChildColliderUsesParentRigidbodyAndWorldScale) {
    auto* wheel = SceneObject::Create("Wheel", &car->transform());
    wheel->AddComponent<BoxCollider>()->size = {1, 1, 1};
    wheel->AddComponent<TriggerLog>();
    // Leaves the wheel's box as the only collider under the car, so the messages can come from
    // nothing else.
    car->GetComponent<SphereCollider>()->set_enabled(false);
    // Without the parent's scale the box would span 1.9 to 2.9 and miss Zone, whose face is at
    // 0.5.
    car->transform().set_localScale({4, 4, 4});
    car->transform().set_position({2.4f, 0, 0});  // scaled box spans x 0.4..4.4
    Step();
    EXPECT_THAT(heard, ElementsAre("Zone enter Wheel", "Wheel enter Zone"));
    EXPECT_EQ(wheel->GetComponent<BoxCollider>()->attachedRigidbody(), body);
}

TEST_F(Physics, RigidbodyMovesByVelocityAndFallsUnlessKinematic) {
    body->velocity = {1, 0, 0};
    Advance(1.0);
    // From x = 5, one second at one unit per second ends at 6. The tolerance allows for time being
    // cut into steps.
    EXPECT_NEAR(car->transform().position().x, 6.0f, 0.05f);
    EXPECT_FLOAT_EQ(car->transform().position().y, 0);

    body->velocity = {};
    body->useGravity = true;
    Advance(1.0);
    EXPECT_NEAR(body->velocity.y, -9.81f, 0.2f);
    // Falling from rest for one second covers about 9.81 / 2 = 4.9 units, so -4.5 leaves room for
    // the step error.
    EXPECT_LT(car->transform().position().y, -4.5f);

    const float y = car->transform().position().y;
    // Gravity stays switched on, so being kinematic is the only thing left that can hold the
    // height.
    body->isKinematic = true;
    body->velocity = {};
    Advance(1.0);
    EXPECT_FLOAT_EQ(car->transform().position().y, y) << "gravity never moves a kinematic body";
}

TEST_F(Physics, OverlapSphereFindsActiveCollidersOnly) {
    // No frame has run since the colliders were made, so the query must find them without waiting
    // for a step. It also shows that triggers are included.
    EXPECT_THAT(engine::Physics::OverlapSphere({0, 0, 0}, 0.1f), ElementsAre(zone->GetComponent<BoxCollider>()));
    // The car's sphere reaches up to y = 0.5, which is 1.5 below this centre: a radius of 1.6
    // touches it and 1.4 does not.
    EXPECT_EQ(engine::Physics::OverlapSphere({5, 2, 0}, 1.6f).size(), 1u);
    EXPECT_THAT(engine::Physics::OverlapSphere({5, 2, 0}, 1.4f), IsEmpty());
    car->SetActive(false);
    EXPECT_THAT(engine::Physics::OverlapSphere({5, 0, 0}, 1.0f), IsEmpty());
}

TEST_F(Physics, TypesReadFromContent) {
    const auto json = nlohmann::json::parse(R"({"name": "Zone2", "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "velocity": [1, 2, 3]}},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}},
        {"type": "SphereCollider", "fields": {"radius": 3}}]})");
    SceneObject* o = engine::ContentReader::BuildObject(json, "test", nullptr);
    ASSERT_NE(o, nullptr);
    // An unknown type or field would be expected to leave a line in the log, so silence is checked
    // before the values.
    EXPECT_THAT(LogLines(), IsEmpty());
    EXPECT_TRUE(o->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(o->GetComponent<Rigidbody>()->useGravity);
    EXPECT_EQ(o->GetComponent<Rigidbody>()->velocity, glm::vec3(1, 2, 3));
    EXPECT_TRUE(o->GetComponent<BoxCollider>()->isTrigger);
    // The content gives no placement, so the object sits at the origin and the world centre equals
    // the local one.
    EXPECT_EQ(o->GetComponent<BoxCollider>()->worldShape().center, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(o->GetComponent<SphereCollider>()->radius, 3);
}

// A static collider is placed again whenever its placement changes, by itself or a parent,
// and whenever its shape does.
TEST_F(Physics, StaticCollidersFollowTheirMovesTheirParentsAndTheirShape) {
    SceneObject* block = SceneObject::Create("Block");
    SceneObject* wall = SceneObject::Create("Wall", &block->transform());
    auto* box = wall->AddComponent<BoxCollider>();
    block->transform().set_position({0, 0, 10});
    const auto wallDistance = [] {
        const auto hit = engine::Physics::Raycast({0, 0, -20}, {0, 0, 1}, 100);
        // Zone's trigger box lies on this ray at the origin. Had it stopped the ray, the name
        // would not match and the result would be -1, as it is for a miss.
        return hit && hit->collider->name() == "Wall" ? hit->distance : -1.0f;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        float distance;  // from z = -20 to the wall's near face
    };
    // The changes add up, so their order matters. After the scaling the wall is centred at 20 - 5
    // * 2 = 10 with half depth 1, giving 9 + 20 = 29. Size 3 makes the half depth 3, giving 27.
    // The half turn swings the centre to 30, so the near face is at 27 and the distance 47.
    const Change changes[] = {
        {"as placed", [] {}, 29.5f},
        {"its parent moves",
         [&] {
             block->transform().set_position({0, 0, 20});
         },
         39.5f},
        {"it moves",
         [&] {
             wall->transform().set_localPosition({0, 0, -5});
         },
         34.5f},
        {"its parent scales",
         [&] {
             block->transform().set_localScale({1, 1, 2});
         },
         29},
        {"its shape grows",
         [&] {
             box->size = {1, 1, 3};
         },
         27},
        {"its parent turns",
         [&] { block->transform().set_rotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))); }, 47},
        {"nothing changes", [] {}, 47},
    };
    for (const Change& change : changes) {
        change.apply();
        Step();
        EXPECT_NEAR(wallDistance(), change.distance, 0.02f)
            << change.what;  // a turned box's face: to Bullet's precision
    }
}

TEST_F(Physics, AColliderFindsTheBodyMadeGoneOrReachedByANewParent) {
    SceneObject* trailer = SceneObject::Create("Trailer");
    SceneObject* hitch = SceneObject::Create("Hitch", &trailer->transform());
    auto* box = hitch->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // The second call would show an answer that changes merely by being asked for, before a body
    // exists.
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "asked twice";
    auto* trailerBody = trailer->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), trailerBody) << "a body made on a parent";
    hitch->transform().SetParent(&car->transform());
    EXPECT_EQ(box->attachedRigidbody(), body) << "moved under another body";
    hitch->transform().SetParent(nullptr);
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "a root of its own";
    hitch->transform().SetParent(&trailer->transform());
    SceneObject::Destroy(trailerBody);
    // Lets the destruction take effect before the collider is asked again.
    Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "its body destroyed";
}

// A trigger without a body is boxed where it last stood: moving it, or its parent, moves the box.
TEST_F(Physics, AStillTriggerMovedMeetsTheBodiesAtItsNewPlace) {
    SceneObject* gate = SceneObject::Create("Gate");
    zone->transform().SetParent(&gate->transform());
    Step();
    EXPECT_THAT(heard, IsEmpty());
    gate->transform().set_position({5, 0, 0});
    Step();
    EXPECT_THAT(heard, ElementsAre("Zone enter Car", "Car enter Zone"));
    heard.clear();
    // Puts Zone at x = 5 - 3 = 2, spanning 1.5 to 2.5, clear of the car, which begins at 4.5.
    zone->transform().set_localPosition({-3, 0, 0});
    Step();
    EXPECT_THAT(heard, ElementsAre("Zone exit Car", "Car exit Zone"));
    heard.clear();
    // Half of 8 around x = 2 spans -2 to 6, so the box reaches the car without moving.
    zone->GetComponent<BoxCollider>()->size = {8, 1, 1};
    Step();
    EXPECT_THAT(heard, ElementsAre("Zone enter Car", "Car enter Zone")) << "grown to reach the car";
}

// Two moving triggers meet each other; a moving solid meets only the still triggers near it.
TEST_F(Physics, MovingTriggersMeetMovingCollidersAndStillOnesNearThem) {
    SceneObject* probe = SceneObject::Create("Probe");
    probe->transform().set_position({5, 3, 0});
    probe->AddComponent<Rigidbody>()->useGravity = false;
    probe->AddComponent<SphereCollider>()->isTrigger = true;
    probe->AddComponent<TriggerLog>();
    SceneObject* post = SceneObject::Create("Post");
    // The box begins at y = 3.4 and the probe's sphere ends at 3.5, an overlap of 0.1.
    post->transform().set_position({5, 3.9f, 0});
    post->AddComponent<BoxCollider>();
    post->AddComponent<TriggerLog>();
    Step();
    EXPECT_THAT(heard, ElementsAre("Probe enter Post", "Post enter Probe")) << "a still solid near a moving trigger";
    heard.clear();
    probe->transform().set_position({5, 0.9f, 0});
    Step();
    // One move ends a pair and starts another. The exits come first, and the car, made before the
    // probe, is named first in the new pair. The probe's lower edge at 0.4 is just inside the
    // car's top at 0.5.
    EXPECT_THAT(heard, ElementsAre("Probe exit Post", "Post exit Probe", "Car enter Probe", "Probe enter Car"));
}

}  // namespace
