#include <benchmark/benchmark.h>

#include "engine/Context.hpp"

// Every benchmark program runs in a context of its own; a benchmark that boots an engine makes
// one for itself, so that it starts as a fresh run does.
int main(int argc, char** argv) {
    engine::Context context;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
