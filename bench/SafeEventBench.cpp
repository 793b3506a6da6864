/*
 * Measures what dispatch through the event costs compared with calling the same delegates in a
 * plain loop, at 1, 8 and 64 handlers. Both benchmarks do their setup outside the timed loop and
 * count handler calls as items, so their rates compare directly.
 */
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
