// Handler calls through a SafeEvent, beside the delegates called directly and a bare vector
// of (function, instance) thunks. Goal: the event within 1.3 times the thunk loop per handler.
// Subscribing and unsubscribing N handlers, beside a vector's push and erase-by-swap.
// Goal: within 5 times the vector at 16,384 handlers.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "engine/Delegate.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace {

struct Counter {
    long long total = 0;
    void Add(int value) { total += value; }
};

using Handler = engine::Delegate<void(int)>;

// Each handler is bound to the address of its counter, so the vector must outlive the handlers and
// must not be resized meanwhile.
std::vector<Handler> Handlers(std::vector<Counter>& counters) {
    std::vector<Handler> handlers;
    for (Counter& c : counters) handlers.emplace_back(&c, &Counter::Add);
    return handlers;
}

// Handler calls per second, through the event.
void BM_SafeEventInvoke(benchmark::State& state) {
    std::vector<Counter> counters(state.range(0));
    ZUV::SafeEvent<void(int)> event;
    for (const Handler& h : Handlers(counters)) event += h;
    for (auto _ : state) {
        event.Invoke(1);
        // Makes the compiler treat the totals as observed, so the additions cannot be optimised
        // away.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SafeEventInvoke)->Arg(1)->Arg(8)->Arg(64);

// The same delegates called directly, for comparison.
void BM_DirectDelegateCalls(benchmark::State& state) {
    std::vector<Counter> counters(state.range(0));
    const std::vector<Handler> handlers = Handlers(counters);
    for (auto _ : state) {
        for (const Handler& h : handlers) h(1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectDelegateCalls)->Arg(1)->Arg(8)->Arg(64);

struct Thunk {
    void (*call)(void*, int);
    void* instance;
};

// The peer: the least a handler list can do, one indirect call per handler.
void BM_ThunkLoop(benchmark::State& state) {
    std::vector<Counter> counters(state.range(0));
    std::vector<Thunk> thunks;
    for (Counter& c : counters)
        thunks.push_back({[](void* p, int v) { static_cast<Counter*>(p)->Add(v); }, &c});
    for (auto _ : state) {
        for (const Thunk& t : thunks) t.call(t.instance, 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThunkLoop)->Arg(1)->Arg(8)->Arg(64);

// Every handler added, then removed in the order it came: the far end from where a list
// would remove cheaply.
void BM_SafeEventAddRemove(benchmark::State& state) {
    std::vector<Counter> counters(state.range(0));
    const std::vector<Handler> handlers = Handlers(counters);
    for (auto _ : state) {
        ZUV::SafeEvent<void(int)> event;
        for (const Handler& h : handlers) event += h;
        for (const Handler& h : handlers) event -= h;
        benchmark::DoNotOptimize(event.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SafeEventAddRemove)->Arg(64)->Arg(1024)->Arg(16384);

// The peer: a vector that is told where each handler is, pushing and erasing by swap.
void BM_VectorPushEraseBySwap(benchmark::State& state) {
    std::vector<Counter> counters(state.range(0));
    const std::vector<Handler> handlers = Handlers(counters);
    for (auto _ : state) {
        std::vector<Handler> list;
        for (const Handler& h : handlers) list.push_back(h);
        while (!list.empty()) {
            std::swap(list.front(), list.back());
            list.pop_back();
        }
        benchmark::DoNotOptimize(list.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VectorPushEraseBySwap)->Arg(64)->Arg(1024)->Arg(16384);

}  // namespace

