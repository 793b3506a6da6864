// A race's stored run and its replay. A minute of real driving (a car on a slab, 3,000 physics
// steps) with a keyboard's controls and with a finger's steering that changes every step: the
// text stored for it, in bytes a minute (goal: at most 20 KB), and the time the replay of that
// minute takes to start, and the ghost's reading of the stored run.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Collider.hpp"
#include "engine/Context.hpp"
#include "engine/EngineSetup.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "game/GameSetup.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/race/RaceLoop.hpp"
#include "gameplay/race/RaceRecorder.hpp"
#include "gameplay/race/RaceReplay.hpp"
#include "gameplay/race/RaceRunStore.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kMinuteSteps = 3000;

fs::path EmptyContent() {
    const fs::path root = fs::temp_directory_path() / "zuv-race-run-bench";
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes.json") << R"({"scenes": ["Track"]})";
    std::ofstream(root / "scenes" / "Track.json") << R"({"objects": []})";
    return root;
}

// The world of one measurement: a car driven for a minute, its recorder and replay.
struct DrivenMinute {
    engine::Context context;
    Race::RaceRecorder* recorder = nullptr;
    Race::RaceReplay* replay = nullptr;

    explicit DrivenMinute(bool finger) {
        engine::World& world = engine::World::Create({.content = EmptyContent().string(), .clock = nullptr});
        Game::RegisterGame();
        world.Boot();
        auto* ground = engine::SceneObject::Create("Ground");
        ground->transform().set_position({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {4000, 1, 4000};
        auto* body = engine::SceneObject::Create("Car");
        body->transform().set_position({0, 0.8f, 0});
        body->AddComponent<engine::Rigidbody>()->mass = 1200;
        body->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.8f, 4};
        auto* car = body->AddComponent<platform::vehicle::CarController>();
        auto* race = engine::SceneObject::Create("Race");
        auto* garage = race->AddComponent<Gameplay::CarSelectionState>();
        garage->set_enabled(false);
        garage->currentCar = car;
        garage->_CurrentVehileContainerData.id = "hatch";
        auto* loop = race->AddComponent<Race::RaceLoop>();
        loop->set_enabled(false);
        loop->_selectionState = garage;
        recorder = race->AddComponent<Race::RaceRecorder>();
        recorder->race = loop;
        replay = race->AddComponent<Race::RaceReplay>();
        replay->recorder = recorder;
        platform::vehicle::VehicleManager::RegisterPlayerVehicle(car);
        platform::vehicle::VehicleManager::StartEngine(car);
        car->canControl = true;
        while (recorder->run().steps() < kMinuteSteps) {
            const int step = recorder->run().steps();
            const float t = static_cast<float>(step) * 0.02f;
            // Keys: held for a second or so at a time. A finger: a new steering every step.
            const float steer = finger ? std::sin(t * 0.9f) * 0.8f : (std::sin(t * 0.9f) > 0.4f ? 1.0f : 0.0f);
            platform::vehicle::PlayerInput::Hold(
                {step % 400 < 330 ? 1.0f : 0.0f, step % 400 >= 360 ? 1.0f : 0.0f, steer});
            world.Frame();
        }
        platform::vehicle::PlayerInput::Release();
    }
    ~DrivenMinute() { engine::World::Shutdown(); }
    DrivenMinute(const DrivenMinute&) = delete;
    DrivenMinute& operator=(const DrivenMinute&) = delete;
};

void BM_StoredRunPerMinute(benchmark::State& state) {
    DrivenMinute minute(state.range(0) == 1);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = minute.recorder->run().Thinned(Race::RaceRunStore::kPoseStride).Encode();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes_per_minute"] = static_cast<double>(bytes);
    state.SetLabel(state.range(0) == 1 ? "finger steering" : "keys");
}
BENCHMARK(BM_StoredRunPerMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReplayStart(benchmark::State& state) {
    DrivenMinute minute(false);
    for (auto _ : state) {
        minute.replay->Play();
        state.PauseTiming();
        minute.replay->Leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplayStart)->Unit(benchmark::kMicrosecond);

// What a ghost does first: the stored text read, checked and decoded.
void BM_GhostRunRead(benchmark::State& state) {
    DrivenMinute minute(false);
    Race::RaceRunStore::Save("Track", minute.recorder->run());
    for (auto _ : state) benchmark::DoNotOptimize(Race::RaceRunStore::Load("Track", "hatch"));
}
BENCHMARK(BM_GhostRunRead)->Unit(benchmark::kMicrosecond);

}  // namespace
