// Destruction at scale: unloading a scene of N objects with one updating component each
// (beside loading it), destroying N objects in one frame, and tearing down a world of N
// objects with a component and a routine each. Goals: unload no slower than load and linear;
// 10,000 destroyed in one frame within 20 ms; teardown of 100,000 within 0.5 s.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Spinner.hpp"
#include "engine/Context.hpp"
#include "engine/EngineSetup.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/World.hpp"

namespace fs = std::filesystem;

namespace {

/// A content folder with an empty first scene and a scene of `count` spinning objects.
fs::path WriteContent(int count) {
    const fs::path root = fs::temp_directory_path() / ("zuv-destroy-bench-" + std::to_string(count));
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes.json") << R"({"scenes": ["Empty", "Big"]})";
    std::ofstream(root / "scenes" / "Empty.json") << R"({"objects": []})";
    std::ofstream big(root / "scenes" / "Big.json");
    big << R"({"objects": [)";
    for (int i = 0; i < count; ++i)
        big << (i ? "," : "") << R"({"name": "o)" << i << R"(", "components": [{"type": "Spinner"}]})";
    big << "]}";
    return root;
}

engine::World& Boot(const fs::path& content) {
    engine::World& world = engine::World::Create({.content = content.string(), .clock = nullptr});
    engine::RegisterEngine();
    engine::TypeRegistry::RegisterComponent<bench::Spinner>("Spinner");
    world.Boot();
    return world;
}

template <typename F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Loads the big scene; `measureUnload` times its unload (by loading the empty one) instead.
void LoadOrUnload(benchmark::State& state, bool measureUnload) {
    const fs::path content = WriteContent(static_cast<int>(state.range(0)));
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    engine::World& world = Boot(content);
    for (auto _ : state) {
        const double load = Seconds([&] {
            engine::SceneManager::LoadScene("Big");
            world.Frame();
        });
        world.Frame();
        const double unload = Seconds([&] {
            engine::SceneManager::LoadScene("Empty");
            world.Frame();
        });
        state.SetIterationTime(measureUnload ? unload : load);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::World::Shutdown();
}

void BM_SceneLoad(benchmark::State& state) { LoadOrUnload(state, false); }
void BM_SceneUnload(benchmark::State& state) { LoadOrUnload(state, true); }
BENCHMARK(BM_SceneLoad)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<engine::SceneObject*> Spinners(int count, bool withRoutines) {
    static int ticks = 0;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < count; ++i) {
        auto* object = engine::SceneObject::Create("Spinner");
        auto* spinner = object->AddComponent<bench::Spinner>();
        if (withRoutines) spinner->StartRoutine(bench::EveryFrame(ticks).Share());
        objects.push_back(object);
    }
    return objects;
}

// Objects destroyed in the order they were made, all in one frame.
void BM_DestroyInOneFrame(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    engine::World& world = engine::World::Create({});
    for (auto _ : state) {
        const auto objects = Spinners(static_cast<int>(state.range(0)), true);
        world.Frame();
        state.SetIterationTime(Seconds([&] {
            for (auto* o : objects) engine::SceneObject::Destroy(o);
            world.Frame();
        }));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::World::Shutdown();
}
BENCHMARK(BM_DestroyInOneFrame)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WorldTeardown(benchmark::State& state) {
    for (auto _ : state) {
        engine::World& world = engine::World::Create({});
        Spinners(static_cast<int>(state.range(0)), true);
        world.Frame();
        state.SetIterationTime(Seconds([] { engine::World::Shutdown(); }));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldTeardown)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

