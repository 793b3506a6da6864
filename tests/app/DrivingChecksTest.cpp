#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "tests/app/SessionFixture.hpp"

namespace {

using ::testing::ContainsRegex;
using platform::vehicle::CarController;
using platform::vehicle::VehicleManager;

// Spawns the test car as the scene loads, at its object's place, as the player's car with its
// engine running (as the garage's shop button leaves it); scraps it `lifetime` seconds after that
// is set.
struct CarSpawn : engine::Component {
    float lifetime = 0;
    engine::Ref<CarController> car;

    void Awake() override {
        const auto carTemplate = engine::Resources::Load<engine::ObjectTemplate>("Cars/TestCar");
        car = VehicleManager::Spawn(*carTemplate, transform().position(), transform().rotation(), true, true, true);
    }
    void Update() override {
        if (lifetime <= 0 || !car) return;
        lifetime -= engine::Time::deltaTime();
        if (lifetime <= 0) engine::SceneObject::Destroy(&car->gameObject());
    }
};

// A ground slab, the car's spawn point (facing +z), a square loop of waypoints ahead of it with a
// block inside, and markers at the car's height: Start, where 2s of full throttle take it (Ahead)
// and full throttle with the wheel hard right (Right), and Goal at the loop's far corner, facing +x.
constexpr const char* kYard = R"({ "objects": [
  { "name": "Ground", "transform": { "position": [0, -0.5, 0] },
    "components": [ { "type": "BoxCollider", "fields": { "size": [200, 1, 200] } } ] },
  { "name": "Spawn", "transform": { "position": [0, 1, 0] }, "components": [ { "type": "CarSpawn" } ] },
  { "name": "Start", "transform": { "position": [0, 0.67, 0] } },
  { "name": "Ahead", "transform": { "position": [0, 0.67, 16] } },
  { "name": "Right", "transform": { "position": [10.6, 0.67, 5.9] } },
  { "name": "Block", "transform": { "position": [10, 1, 15] },
    "components": [ { "type": "BoxCollider", "fields": { "size": [6, 2, 6] } } ] },
  { "name": "Loop", "components": [ { "type": "WaypointContainer" } ], "children": [
    { "name": "W0", "transform": { "position": [0, 0, 10] } },
    { "name": "W1", "transform": { "position": [0, 0, 30] } },
    { "name": "W2", "transform": { "position": [20, 0, 30] } },
    { "name": "W3", "transform": { "position": [20, 0, 10] } } ] },
  { "name": "Goal", "transform": { "position": [20, 0.67, 30], "rotation": [0, 90, 0] } } ] })";

class DrivingChecksTest : public zuv::test::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        options.registrations.push_back([] {
            engine::TypeRegistry::RegisterComponent<CarSpawn>("CarSpawn").Field("lifetime", &CarSpawn::lifetime);
        });
        Write("scenes/Lobby.json", kYard);
        std::filesystem::create_directories(root_ / "resources/Cars");
        std::filesystem::copy_file(std::filesystem::path(ZUV_TEST_CONTENT) / "resources/Cars/TestCar.template.json",
                                   root_ / "resources/Cars/TestCar.template.json");
    }
};

// The speed is the car's own, forwards or backwards; the pedals are let go after a drive.
TEST_F(DrivingChecksTest, SpeedBelowReadsThePlayersCar) {
    Check({
        {"run 1s\nexpect speed below 1", 0, {"ok 2:"}},
        {"run 1s\ndrive throttle 1 steer 0 for 2s\nexpect speed below 5\nexpect speed below 80",
         1,
         {"FAIL 3: expected a speed below 5 km/h, got 57.", "ok 4:"}},
        {"run 1s\ndrive throttle -1 steer 0 for 2s\nexpect speed below 5",
         1,
         {"FAIL 3: expected a speed below 5 km/h, got 57."}},
        {"run 1s\ndrive throttle 1 steer 0 for 1s\nrun 2s\nexpect speed below 35", 0, {"ok 4:"}},
        {"run 1s\ndrive throttle 1 steer 0 for 1s\ndrive throttle 0 steer 0 brake 1 for 2s\nexpect speed below 0.5",
         0,
         {"ok 4:"}},
        {"expect speed below 5", 1, {"FAIL 1: expected the player's car, got none"}},
        {"start\nset field Spawn CarSpawn.lifetime 0.5\nrun 1s\nexpect speed below 5",
         1,
         {"FAIL 4: expected the player's car, got none"}},
    });
}

TEST_F(DrivingChecksTest, DriveThrottleMovesTheCarForwardAndSteerTurnsIt) {
    Check({
        {"run 1s\ndrive throttle 1 steer 0 for 2s\nexpect near TestCar Start 3\nexpect near TestCar Ahead 1\n"
         "expect near TestCar Right 3",
         1,
         {"FAIL 3: expected TestCar within 3 of Start, got 15.",
          "ok 4:", "FAIL 5: expected TestCar within 3 of Right"}},
        // A drive starts the game, the scene's car with it.
        {"drive throttle 1 steer 0 for 2s\nexpect near TestCar Ahead 5", 0, {"ok 2:"}},
        {"run 1s\ndrive throttle 1 steer 1 for 2s\nexpect near TestCar Right 1\nexpect near TestCar Ahead 3",
         1,
         {"ok 3:", "FAIL 4: expected TestCar within 3 of Ahead"}},
        {"start\nset field Spawn CarSpawn.lifetime 0.5\nrun 1s\n"
         "drive throttle 1 steer 0 for 1s\nexpect absent TestCar",
         1,
         {"FAIL 4: expected the player's car to drive, got none", "ok 5:"}},
    });
}

// Placed while moving: behind the mark along its forward axis (+x), facing as it does, at rest.
TEST_F(DrivingChecksTest, PlacePutsAnObjectBehindAnotherTurnedAsItAtRest) {
    Check({
        {"run 1s\ndrive throttle 1 steer 1 for 1s\nplace TestCar near Goal 6\nexpect near TestCar Goal 6.01\n"
         "expect near TestCar Goal 5.9\nexpect speed below 0.1\nrun 1s\nexpect speed below 1\n"
         "expect near TestCar Goal 6.1\ndrive throttle 1 steer 0 for 1s\nexpect near TestCar Goal 2.5",
         1,
         {"ok 4:", "FAIL 5: expected TestCar within 5.9 of Goal, got 6 away", "ok 6:", "ok 8:", "ok 9:", "ok 11:"}},
        {"run 1s\nplace Nowhere near Goal 2\nplace TestCar near Nowhere 2\nexpect near Nowhere Goal 1\n"
         "expect near Goal Nowhere 1",
         1,
         {"FAIL 2: expected an object at Nowhere, got none", "FAIL 3: expected an object at Nowhere, got none",
          "FAIL 4: expected an object at Nowhere, got none", "FAIL 5: expected an object at Nowhere, got none"}},
    });
}

// The block stands across the straight line to the goal: only the loop leads round it.
TEST_F(DrivingChecksTest, DriveToFollowsTheLoopAndFailsWithWhereTheCarIs) {
    Check({
        {"run 1s\ndrive to Goal timeout 30s\nexpect near TestCar Goal 3\nexpect speed below 2",
         0,
         {"ok 2:", "ok 3:", "ok 4:"}},
        {"start\nset field Spawn CarSpawn.lifetime 2\nrun 1s\n"
         "drive to Goal timeout 30s\ndrive to Goal\nexpect speed below 5",
         1,
         {"FAIL 4: expected the player's car at Goal, got the car is gone",
          "FAIL 5: expected the player's car to drive, got none", "FAIL 6: expected the player's car, got none"}},
        {"drive to Goal timeout 30s", 0, {"ok 1:"}},
        {"run 1s\ndrive to Nowhere", 1, {"FAIL 2: expected an object at Nowhere, got none"}},
    });
    Play("run 1s\ndrive to Goal timeout 0.5s");
    EXPECT_THAT(output, ContainsRegex("FAIL 2: expected the player's car at rest by Goal within 0.5s, "
                                      "got 35\\.[0-9]+ away at [0-9.]+ km/h"));
}

}  // namespace
