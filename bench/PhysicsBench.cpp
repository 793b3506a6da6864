// One physics step of a city: 400 static buildings on a ground plane, the player's car
// driving and 5 AI cars on a waypoint loop. Goal: at most 1 ms per 0.02 s step.
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/Collider.hpp"
#include "engine/Context.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Physics.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "platform/PlatformSetup.hpp"
#include "platform/vehicle/AICarController.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace {

using engine::SceneObject;
using namespace platform::vehicle;

const char* kCar = R"({"name": "Car", "components": [
    {"type": "Rigidbody", "fields": {"mass": 1200, "centerOfMass": [0, -0.2, 0]}},
    {"type": "BoxCollider", "fields": {"center": [0, 0.45, 0], "size": [1.8, 0.7, 4.2]}},
    {"type": "BoxCollider", "fields": {"center": [0, 1, -0.3], "size": [1.6, 0.5, 2]}},
    {"type": "CarController"}]})";

void BuildCity() {
    SceneObject* ground = SceneObject::Create("Ground");
    ground->transform().set_position({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {1000, 1, 1000};
    // 20 × 20 buildings with 12-unit streets between them, centred on multiples of 24.
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            SceneObject* b = SceneObject::Create("Building");
            b->transform().set_position({x * 24.0f + 12, 5, z * 24.0f + 12});
            b->AddComponent<engine::BoxCollider>()->size = {12, 10 + static_cast<float>((x * 7 + z) % 9), 12};
        }
}

void BM_CityPhysicsStep(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    platform::RegisterPlatform();
    engine::World& world = engine::World::Create({});
    engine::Time::set_fixedDeltaTime(0.02f);
    BuildCity();
    SceneObject* loop = SceneObject::Create("Loop");
    auto* container = loop->AddComponent<WaypointContainer>();
    for (glm::vec3 corner : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 240), glm::vec3(240, 0, 240), glm::vec3(240, 0, 0)})
        SceneObject::Create("Point", &loop->transform())->transform().set_position(corner);
    const engine::ObjectTemplate car("Car", "bench", nlohmann::json::parse(kCar));
    std::vector<engine::Component*> drivers;
    CarController* player = VehicleManager::Spawn(car, {480, 0.5f, 0}, glm::quat(1, 0, 0, 0), true, true, true);
    drivers.push_back(player);
    for (int i = 0; i < 5; ++i) {
        CarController* ai =
            VehicleManager::Spawn(car, {0, 0.5f, 20.0f + 30 * i}, glm::quat(1, 0, 0, 0), false, false, true);
        auto* driver = ai->gameObject().AddComponent<AICarController>();
        driver->waypointContainer = container;
        drivers.push_back(ai);
        drivers.push_back(driver);
    }
    PlayerInput::Hold({0.3f, 0, 0});
    world.Frame();  // start hooks
    // A physics step as the frame runs it: the fixed-update walk, then the world.
    const auto step = [&] {
        for (engine::Component* c : drivers) c->FixedUpdate();
        engine::Physics::Step();
    };
    for (int i = 0; i < 100; ++i) step();  // settled and moving
    for (auto _ : state) step();
    state.counters["speed_kmh"] = player->speed();
    PlayerInput::Release();
    engine::World::Shutdown();
}
BENCHMARK(BM_CityPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

