// 10,000 routines that each wait one frame, stepped by the engine for one frame, beside a
// plain loop resuming as many C++20 coroutines. Goal: at most 30 µs per frame.
#include <coroutine>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Spinner.hpp"
#include "engine/Context.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace {

constexpr int kRoutines = 10000;

struct Idle final : engine::Component {};

void BM_RoutinesOneFrame(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    engine::World& world = engine::World::Create({});
    int ticks = 0;
    // One owner without hooks: the frame's cost is the routines'.
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<Idle>();
    for (int i = 0; i < kRoutines; ++i) owner->StartRoutine(bench::EveryFrame(ticks).Share());
    world.Frame();
    for (auto _ : state) world.Frame();
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * kRoutines);
    engine::World::Shutdown();
}
BENCHMARK(BM_RoutinesOneFrame)->Unit(benchmark::kMicrosecond);

struct Task {
    struct promise_type {
        Task get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int) noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Task Counting(int& ticks) {
    for (;;) {
        ++ticks;
        co_yield 0;
    }
}

// The peer: the same bodies as bare coroutines, resumed in a loop.
void BM_PlainCoroutineLoop(benchmark::State& state) {
    int ticks = 0;
    std::vector<std::coroutine_handle<Task::promise_type>> tasks;
    for (int i = 0; i < kRoutines; ++i) tasks.push_back(Counting(ticks).handle);
    for (auto _ : state)
        for (auto handle : tasks) handle.resume();
    benchmark::DoNotOptimize(ticks);
    for (auto handle : tasks) handle.destroy();
    state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_PlainCoroutineLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

