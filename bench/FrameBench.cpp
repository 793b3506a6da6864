// One frame of the loop with 1,000 updating components and 1,000 routines that each wait
// one frame. Goal: under 100 µs per frame.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace {

struct Spinner final : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

engine::Coroutine EveryFrame(int& ticks) {
    for (;;) {
        ++ticks;
        co_yield {};
    }
}

void BM_Frame(benchmark::State& state) {
    engine::World& world = engine::World::Create({});
    int ticks = 0;
    for (int i = 0; i < 1000; ++i) {
        auto* object = engine::SceneObject::Create("Spinner");
        object->AddComponent<Spinner>()->StartRoutine(EveryFrame(ticks).Share());
    }
    world.Frame();  // start hooks
    for (auto _ : state) world.Frame();
    benchmark::DoNotOptimize(ticks);
    state.counters["routines"] = static_cast<double>(world.routines().runningCount());
    engine::World::Shutdown();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
