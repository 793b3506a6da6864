#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/Collider.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/CarRescue.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "platform/vehicle/WaypointContainer.hpp"
#include "tests/support/PlatformFixture.hpp"

namespace {

using engine::SceneObject;
using namespace platform::vehicle;

const char* kCar = R"({"name": "Hatch", "components": [
    {"type": "Rigidbody", "fields": {"mass": 1000, "centerOfMass": [0, -0.2, 0]}},
    {"type": "BoxCollider", "fields": {"center": [0, 0.45, 0], "size": [1.8, 0.7, 4]}},
    {"type": "CarController"}]})";

constexpr const char* kMessage = "Car rescue: the player's car is back on the road";

// A 40 m square of ground, a road loop of two points along +x, and the rescue watching it.
class CarRescueTest : public zuv::test::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        engine::Time::set_fixedDeltaTime(0.02f);
        SceneObject* ground = SceneObject::Create("Ground");
        ground->transform().set_position({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
        SceneObject* loop = SceneObject::Create("Loop");
        for (const glm::vec3 at : {glm::vec3(-10, 0, 5), glm::vec3(10, 0, 5)}) {
            SceneObject* point = SceneObject::Create("Waypoint");
            point->transform().SetParent(&loop->transform());
            point->transform().set_position(at);
        }
        loop->AddComponent<WaypointContainer>();
        rescue = SceneObject::Create("Rescue")->AddComponent<CarRescue>();
        carTemplate = std::make_unique<engine::ObjectTemplate>("Hatch", "test", nlohmann::json::parse(kCar));
    }

    CarController* Spawn(glm::vec3 at, glm::quat turn, bool player) {
        return VehicleManager::Spawn(*carTemplate, at, turn, player, false, false);
    }

    // Put back at the road point nearest to where it was, facing along the loop, at rest.
    static void ExpectOnRoad(const CarController& car, glm::vec3 point, float facingX) {
        EXPECT_NEAR(car.position().x, point.x, 0.3f);
        EXPECT_NEAR(car.position().z, point.z, 0.3f);
        EXPECT_NEAR(car.position().y, point.y, 1.0f);
        const glm::vec3 up = car.transform().rotation() * glm::vec3(0, 1, 0);
        EXPECT_GT(up.y, 0.99f) << "upright";
        const glm::vec3 forward = car.transform().rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(forward.x, facingX, 0.01f) << "facing the loop's next point";
        EXPECT_LT(glm::length(car.body()->velocity), 0.5f) << "at rest";
    }

    CarRescue* rescue = nullptr;
    std::unique_ptr<engine::ObjectTemplate> carTemplate;
};

// A car driven off the edge falls below the kill height and is put back on the nearest road
// point, upright and at rest; only the player's car says so.
TEST_F(CarRescueTest, ACarBelowTheKillHeightIsPutBackOnTheNearestRoadPoint) {
    CarController* player = Spawn({-25, 2, 0}, glm::quat(1, 0, 0, 0), true);
    CarController* other = Spawn({25, 2, 30}, glm::quat(1, 0, 0, 0), false);
    player->body()->velocity = {-5, 0, 0};
    const int frames = FramesUntil([&] { return CountLog(kMessage) == 1; }, 600);
    ASSERT_GT(frames, 0) << "the fall reaches the kill height within 10 s";
    Advance(0.5);
    ExpectOnRoad(*player, {-10, 0, 5}, 1);
    ExpectOnRoad(*other, {10, 0, 5}, -1);
    EXPECT_EQ(CountLog(kMessage), 1) << "the other car is put back without a word";
    Advance(5);
    EXPECT_GT(player->position().y, -1) << "it stays on the ground";
    EXPECT_EQ(CountLog(kMessage), 1);
}

// On its roof a car is righted after roofSeconds, not before; a car that rights itself sooner
// starts the count again.
TEST_F(CarRescueTest, ACarOnItsRoofForThreeSecondsIsRightedOnTheRoad) {
    const glm::quat roof = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1));
    CarController* player = Spawn({-8, 1.5f, 1}, roof, true);
    Advance(2.5);
    EXPECT_LT((player->transform().rotation() * glm::vec3(0, 1, 0)).y, 0) << "still on its roof";
    EXPECT_EQ(CountLog(kMessage), 0);
    Advance(0.6);
    EXPECT_EQ(CountLog(kMessage), 1);
    Advance(0.5);
    ExpectOnRoad(*player, {-10, 0, 5}, 1);
    rescue->roofSeconds = 1;
    player->transform().set_rotation(roof);
    Advance(0.5);
    player->transform().set_rotation(glm::quat(1, 0, 0, 0));
    Advance(0.1);
    player->transform().set_rotation(roof);
    Advance(0.7);
    EXPECT_EQ(CountLog(kMessage), 1) << "the count began again when it was upright";
    Advance(0.5);
    EXPECT_EQ(CountLog(kMessage), 2);
}

// The reset button: the player's car, pressed into a corner on its side and still, is back on the
// nearest road point at once, logged and called back once; other cars stay where they are, and
// with no player's car nothing happens.
TEST_F(CarRescueTest, TheResetButtonPutsThePlayersCarBackOnTheRoadAtOnce) {
    int called = 0;
    rescue->onPlayerCarRescued.AddListener([&] { ++called; });
    rescue->RescuePlayerCar();
    EXPECT_EQ(CountLog(kMessage), 0) << "no player's car yet";
    const glm::quat onItsSide = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1));
    CarController* other = Spawn({-15, 1.5f, -15}, onItsSide, false);
    CarController* player = Spawn({8, 1.5f, -3}, onItsSide, true);
    Advance(1);
    const glm::vec3 otherAt = other->position();
    rescue->RescuePlayerCar();
    EXPECT_EQ(CountLog(kMessage), 1);
    EXPECT_EQ(called, 1);
    ExpectOnRoad(*player, {10, 0, 5}, -1);
    EXPECT_NEAR(glm::distance(other->position(), otherAt), 0, 0.01f) << "only the player's car moves";
    Advance(0.5);
    ExpectOnRoad(*player, {10, 0, 5}, -1);
}

}  // namespace
