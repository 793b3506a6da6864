#include <benchmark/benchmark.h>

#include "foundation/scheduling/NextFrameCall.hpp"

namespace {

// The per-frame run when nothing is queued: one flag test, no lock.
void BM_RunQueuedEmpty(benchmark::State& state) {
    for (auto _ : state) ZUV::NextFrameCall::RunQueued();
}
BENCHMARK(BM_RunQueuedEmpty);

}  // namespace

