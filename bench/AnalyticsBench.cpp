// One analytics event of five fields: its compact text read into typed fields, its name
// checked, and its fields written back as text (what every event costs before it is sent).
// Goal: well under a microsecond.
#include <benchmark/benchmark.h>

#include <string>

#include "analytics/AnalyticsManager.hpp"
#include "engine/Context.hpp"
#include "engine/World.hpp"

namespace {

using ZUV::Analytics::AnalyticsManager;

constexpr const char* kFiveFields = "level:5;time:12.5;name:city;mode:race;score:1200";

void BM_ReadFiveFieldEvent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AnalyticsManager::ConvertStringToFieldss(kFiveFields));
}
BENCHMARK(BM_ReadFiveFieldEvent);

void BM_ValidateAndFormatFiveFieldEvent(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    engine::World::Create({});
    const auto fields = AnalyticsManager::ConvertStringToFieldss(kFiveFields);
    for (auto _ : state) {
        // Off the phone Log stops after its checks, so this is the check alone.
        AnalyticsManager::Log("LevelComplete", fields);
        bool valid = AnalyticsManager::validateParam("LevelComplete");
        for (const auto& field : fields) valid &= AnalyticsManager::validateParam(field.name);
        benchmark::DoNotOptimize(valid);
        benchmark::DoNotOptimize(AnalyticsManager::ConvertFieldsToString(fields));
    }
    engine::World::Shutdown();
}
BENCHMARK(BM_ValidateAndFormatFiveFieldEvent);

}  // namespace

