// One analytics event of five fields: its compact text read into typed fields, its name
// checked, and its fields written back as text (what every event costs before it is sent).
// Goal: well under a microsecond.
#include <benchmark/benchmark.h>

#include <string>

#include "analytics/AnalyticsManager.hpp"

namespace {

using ZUV::Analytics::AnalyticsManager;

void BM_ReadFiveFieldEvent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AnalyticsManager::ConvertStringToFieldss("level:5;time:12.5;name:city;mode:race;score:1200"));
}
BENCHMARK(BM_ReadFiveFieldEvent);

void BM_ValidateAndFormatFiveFieldEvent(benchmark::State& state) {
    const auto fields = AnalyticsManager::ConvertStringToFieldss("level:5;time:12.5;name:city;mode:race;score:1200");
    for (auto _ : state) {
        // Off the phone Log stops after its checks, so this is the check alone.
        AnalyticsManager::Log("LevelComplete", fields);
        bool valid = AnalyticsManager::validateParam("LevelComplete");
        for (const auto& field : fields) valid &= AnalyticsManager::validateParam(field.name);
        benchmark::DoNotOptimize(valid);
        benchmark::DoNotOptimize(AnalyticsManager::ConvertFieldsToString(fields));
    }
}
BENCHMARK(BM_ValidateAndFormatFiveFieldEvent);

}  // namespace
