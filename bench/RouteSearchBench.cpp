// The mission navigator's route search (nearest waypoints, the search, the trimmed route) on the
// shipped city's network and on a synthetic one of 20,000 waypoints: 200 square loops of 100 on a
// grid, neighbouring loops sharing a side (junctions). Each run times 1,000 searches between
// random places (after a first one that builds the graph) and reports the median, p90 and max in
// microseconds, the allocations the timed searches made (the goal is none) and a checksum of the
// routes found, which a faster search must leave unchanged.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Context.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "game/GameSetup.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using RaceMissions::MissionNavigator;

constexpr int kSearches = 1000;

struct Area {
    glm::vec3 low, high;
};

void BootCity() {
    engine::World& world = engine::World::Create({ZUV_CONTENT_DIR, nullptr});
    engine::Resources::SetRoot(ZUV_CONTENT_DIR "/resources");
    Game::RegisterGame();
    engine::SceneManager::LoadScene("City");
    world.Frame();
    world.Frame();
}

// Times searches between random places of `area` and reports them.
void TimeSearches(benchmark::State& state, MissionNavigator& navigator, Area area) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(area.low.x, area.high.x), z(area.low.z, area.high.z);
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    for (int i = 0; i < kSearches; ++i) pairs.push_back({{x(random), 0, z(random)}, {x(random), 0, z(random)}});
    std::vector<double> micros(kSearches);
    long allocated = 0;
    double found = 0;
    std::uint32_t routes = 0;
    navigator.FindPath(pairs[0].first, pairs[0].second);  // the first builds the graph
    for (auto _ : state) {
        for (int i = 0; i < kSearches; ++i) {
            navigator.agent->set_position(pairs[static_cast<std::size_t>(i)].first);
            const long before = allocations.load(std::memory_order_relaxed);
            const auto start = std::chrono::steady_clock::now();
            const auto& path =
                navigator.FindPath(pairs[static_cast<std::size_t>(i)].first, pairs[static_cast<std::size_t>(i)].second);
            const auto end = std::chrono::steady_clock::now();
            allocated += allocations.load(std::memory_order_relaxed) - before;
            found += path.empty() ? 0 : 1;
            for (const auto& node : path) routes = routes * 31 + static_cast<std::uint32_t>(node.index);
            micros[static_cast<std::size_t>(i)] = std::chrono::duration<double, std::micro>(end - start).count();
        }
        benchmark::DoNotOptimize(micros.data());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[kSearches / 2];
    state.counters["p90_us"] = micros[kSearches * 9 / 10];
    state.counters["max_us"] = micros.back();
    state.counters["found"] = found / static_cast<double>(state.iterations());
    state.counters["allocs_after_first"] = static_cast<double>(allocated);
    state.counters["route_checksum"] = static_cast<double>(routes % 1000000);
    if (allocated > 0) state.SkipWithError("a search after the first allocated");
}

void BM_CityRoutes(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    BootCity();
    auto* navigator = engine::SceneObject::Find("Navigator")->GetComponent<MissionNavigator>();
    navigator->agent = &engine::SceneObject::Create("Agent")->transform();
    TimeSearches(state, *navigator, {{-70, 0, -10}, {70, 0, 190}});
    engine::World::Shutdown();
}
BENCHMARK(BM_CityRoutes)->Unit(benchmark::kMillisecond)->Iterations(3);

// One loop of 100 waypoints round the square of side 50 at (x, z), counter-clockwise seen from above.
void AddLoop(MissionNavigator& navigator, int x, int z) {
    auto* loop = engine::SceneObject::Create("Loop_" + std::to_string(x) + "_" + std::to_string(z));
    const auto add = [&](int px, int pz) {
        engine::SceneObject::Create("Waypoint", &loop->transform())
            ->transform()
            .set_position({static_cast<float>(px), 0, static_cast<float>(pz)});
    };
    for (int i = 0; i < 50; i += 2) add(x + i, z);
    for (int i = 0; i < 50; i += 2) add(x + 50, z + i);
    for (int i = 0; i < 50; i += 2) add(x + 50 - i, z + 50);
    for (int i = 0; i < 50; i += 2) add(x, z + 50 - i);
    navigator.waypointsContainers.emplace_back(loop->AddComponent<platform::vehicle::WaypointContainer>());
}

void BM_SyntheticRoutes(benchmark::State& state) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    BootCity();
    auto* navigator = engine::SceneObject::Create("Synthetic")->AddComponent<MissionNavigator>();
    navigator->agent = &engine::SceneObject::Create("Agent")->transform();
    for (int gx = 0; gx < 20; ++gx)
        for (int gz = 0; gz < 10; ++gz) AddLoop(*navigator, gx * 50, gz * 50);
    TimeSearches(state, *navigator, {{0, 0, 0}, {1000, 0, 500}});
    engine::World::Shutdown();
}
BENCHMARK(BM_SyntheticRoutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

