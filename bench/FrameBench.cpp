// One frame of the loop with N updating components and N routines that each wait one frame,
// beside a plain virtual update loop over as many objects. Goals: under 100 µs per frame at
// 1,000; the per-item cost at 100,000 within 1.5 times the cost at 1,000.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Spinner.hpp"
#include "engine/Context.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace {

void BM_Frame(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    engine::World& world = engine::World::Create({});
    int ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* object = engine::SceneObject::Create("Spinner");
        object->AddComponent<bench::Spinner>()->StartRoutine(bench::EveryFrame(ticks).Share());
    }
    world.Frame();  // start hooks
    for (auto _ : state) world.Frame();
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::World::Shutdown();
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct Turner final : Updatable {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// The peer: one virtual call per object, objects on the heap as components are.
void BM_VirtualUpdateLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<Turner>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VirtualUpdateLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

