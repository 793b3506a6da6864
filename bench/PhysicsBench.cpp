// Physics steps of a city: 400 static buildings on a ground plane and cars on its streets.
// BM_CityPhysicsStep: the player's car and 5 AI cars on a waypoint loop (goal: at most 1 ms per
// 0.02 s step). BM_PhysicsStep/cars beside its peer BM_PlainBulletStep/cars/own_raycaster: the
// same bodies, car template, tuning, controls and step in Bullet alone (0: Bullet's default
// vehicle raycaster, 1: the project's own). BM_CityTrafficStep: the shipped traffic city.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "bench/PlainBulletWorld.hpp"
#include "engine/Collider.hpp"
#include "engine/Context.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Physics.hpp"
#include "engine/Resources.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "game/GameSetup.hpp"
#include "platform/PlatformSetup.hpp"
#include "platform/vehicle/AICarController.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace {

using engine::SceneObject;
using namespace platform::vehicle;

constexpr float kStep = 0.02f;

const char* kCar = R"({"name": "Car", "components": [
    {"type": "Rigidbody", "fields": {"mass": 1200, "centerOfMass": [0, -0.2, 0]}},
    {"type": "BoxCollider", "fields": {"center": [0, 0.45, 0], "size": [1.8, 0.7, 4.2]}},
    {"type": "BoxCollider", "fields": {"center": [0, 1, -0.3], "size": [1.6, 0.5, 2]}},
    {"type": "CarController"}]})";

struct StaticBox {
    glm::vec3 center, size;
};

// The ground and 20 × 20 buildings with 12-unit streets between them, centred on multiples of 24.
std::vector<StaticBox> CityBoxes() {
    std::vector<StaticBox> boxes{{{0, -0.5f, 0}, {1000, 1, 1000}}};
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z)
            boxes.push_back({{x * 24.0f + 12, 5, z * 24.0f + 12}, {12, 10 + static_cast<float>((x * 7 + z) % 9), 12}});
    return boxes;
}

void BuildCity() {
    for (const StaticBox& box : CityBoxes()) {
        SceneObject* b = SceneObject::Create("Building");
        b->transform().set_position(box.center);
        b->AddComponent<engine::BoxCollider>()->size = box.size;
    }
}

// Car `i` of a street grid: two lanes on each of the 21 north-south streets, 10 m apart.
glm::vec3 CarPlace(int i) { return {24.0f * (i % 42 / 2) + (i % 2 ? 2.5f : -2.5f), 0.5f, 10.0f + 10.0f * (i / 42)}; }

// Forward for 4 s, back for 4 s: the cars stay on their streets however long a run lasts.
float Throttle(long step) { return (step / 200) % 2 == 0 ? 0.3f : -0.3f; }

void BM_CityPhysicsStep(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    platform::RegisterPlatform();
    engine::World& world = engine::World::Create({});
    engine::Time::set_fixedDeltaTime(kStep);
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

const std::vector<long> kCarCounts{0, 6, 100, 500};

void BM_PhysicsStep(benchmark::State& state) {
    engine::Context run;
    const engine::Context::Scope scope(run);
    platform::RegisterPlatform();
    engine::World& world = engine::World::Create({});
    engine::Time::set_fixedDeltaTime(kStep);
    BuildCity();
    const engine::ObjectTemplate car("Car", "bench", nlohmann::json::parse(kCar));
    std::vector<CarController*> cars;
    for (int i = 0; i < state.range(0); ++i)
        cars.push_back(VehicleManager::Spawn(car, CarPlace(i), glm::quat(1, 0, 0, 0), false, false, true));
    world.Frame();
    long steps = 0;
    const auto step = [&] {
        for (CarController* c : cars) {
            c->Drive({Throttle(steps), 0, 0});
            c->FixedUpdate();
        }
        engine::Physics::Step();
        ++steps;
    };
    for (int i = 0; i < 100; ++i) step();
    for (auto _ : state) step();
    state.counters["statics"] = static_cast<double>(CityBoxes().size());
    engine::World::Shutdown();
}
BENCHMARK(BM_PhysicsStep)->ArgName("cars")->ArgsProduct({kCarCounts})->Unit(benchmark::kMicrosecond);

// The engine's car of kCar as Bullet gets it (CarController's defaults for the rest).
bench::PlainCarModel PlainCar() {
    engine::Context run;
    const engine::Context::Scope scope(run);
    platform::RegisterPlatform();
    engine::World::Create({});
    bench::PlainCarModel model;
    model.boxes = {{{0, 0.45f, 0}, {1.8f, 0.7f, 4.2f}}, {{0, 1, -0.3f}, {1.6f, 0.5f, 2}}};
    model.mass = 1200;
    model.centerOfMass = {0, -0.2f, 0};
    const CarController& defaults = *SceneObject::Create("Car")->AddComponent<CarController>();
    model.restLength = defaults.suspensionRestLength;
    model.stiffness = defaults.suspensionStiffness;
    model.damping = defaults.suspensionDamping;
    model.frictionSlip = defaults.frictionSlip;
    for (const WheelSettings& w : defaults.wheels) model.wheels.push_back({w.position, w.radius, w.steers, w.drives});
    model.engineForce = defaults.engineForce;
    engine::World::Shutdown();
    return model;
}

void BM_PlainBulletStep(benchmark::State& state) {
    const bench::PlainCarModel model = PlainCar();
    bench::PlainBulletWorld world(state.range(1) != 0);
    for (const StaticBox& box : CityBoxes()) world.AddStaticBox(box.center, box.size);
    for (int i = 0; i < state.range(0); ++i) world.AddCar(model, CarPlace(i));
    long steps = 0;
    const auto step = [&] {
        world.Drive(Throttle(steps) * model.engineForce, 0);
        world.Step(kStep);
        ++steps;
    };
    for (int i = 0; i < 100; ++i) step();
    for (auto _ : state) step();
}
BENCHMARK(BM_PlainBulletStep)
    ->ArgNames({"cars", "own_raycaster"})
    ->ArgsProduct({kCarCounts, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The cars drive the same whichever raycaster casts their wheels: the largest gap after 10 s.
void BM_RaycasterDrift(benchmark::State& state) {
    const bench::PlainCarModel model = PlainCar();
    std::vector<float> gaps;
    for (auto _ : state) {
        bench::PlainBulletWorld byDefault(false), own(true);
        for (bench::PlainBulletWorld* w : {&byDefault, &own}) {
            for (const StaticBox& box : CityBoxes()) w->AddStaticBox(box.center, box.size);
            for (int i = 0; i < state.range(0); ++i) w->AddCar(model, CarPlace(i));
            for (long s = 0; s < 500; ++s) {
                w->Drive(Throttle(s) * model.engineForce, 0);
                w->Step(kStep);
            }
        }
        gaps.clear();
        for (std::size_t i = 0; i < own.carCount(); ++i)
            gaps.push_back(glm::distance(own.carPosition(i), byDefault.carPosition(i)));
        std::sort(gaps.begin(), gaps.end());
    }
    state.counters["gap_m"] = gaps.back();
    state.counters["median_gap_m"] = gaps[gaps.size() / 2];
}
BENCHMARK(BM_RaycasterDrift)->ArgName("cars")->Arg(6)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The shipped traffic city after 2 s of driving: its 200 AI cars, the player's in the garage.
struct TrafficCity {
    engine::Context run;  // a fresh run's state
    engine::Context::Scope scope{run};
    engine::World* world = nullptr;
    std::vector<engine::Component*> drivers;

    TrafficCity() {
        world = &engine::World::Create({ZUV_CONTENT_DIR, nullptr});
        engine::Resources::SetRoot(ZUV_CONTENT_DIR "/resources");
        Game::RegisterGame();
        engine::SceneManager::LoadScene("CityTraffic");
        world->RunFrames(120);
        for (CarController* car : CarController::AllEnabled()) {
            drivers.push_back(car);
            if (auto* ai = car->GetComponent<AICarController>()) drivers.push_back(ai);
        }
    }
    ~TrafficCity() { engine::World::Shutdown(); }
};

// One physics step as the frame runs it: the cars' and drivers' fixed updates, then the world.
void BM_CityTrafficStep(benchmark::State& state) {
    TrafficCity city;
    for (auto _ : state) {
        for (engine::Component* c : city.drivers) c->FixedUpdate();
        engine::Physics::Step();
    }
    const std::vector<CarController*> cars = CarController::AllEnabled();
    state.counters["cars"] = static_cast<double>(cars.size());
    // The traffic flows: how many cars drive faster than walking pace at the end.
    state.counters["moving"] = static_cast<double>(
        std::count_if(cars.begin(), cars.end(), [](const CarController* car) { return car->speed() > 5; }));
}
BENCHMARK(BM_CityTrafficStep)->Unit(benchmark::kMicrosecond);

// A whole frame without drawing, at 60 frames a second (five physics steps in six frames).
void BM_CityTrafficFrame(benchmark::State& state) {
    TrafficCity city;
    for (auto _ : state) city.world->Frame();
}
BENCHMARK(BM_CityTrafficFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
