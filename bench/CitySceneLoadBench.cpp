// Loading the shipped city: its roads, buildings, pick-ups, traffic and garage, with the first
// frame that spawns the garage's car and starts the AI drivers. Reports the objects it holds.
#include <cstdint>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/Context.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/World.hpp"
#include "game/GameSetup.hpp"

namespace {

std::int64_t CountObjects(engine::SceneObject& object) {
    std::int64_t count = 1;
    for (const auto& child : object.children()) count += CountObjects(*child);
    return count;
}

void BM_LoadCity(benchmark::State& state) {
    std::int64_t objects = 0;
    for (auto _ : state) {
        auto run = std::make_unique<engine::Context>();  // a fresh run's state
        engine::Context::SetCurrent(run.get());
        engine::World& world = engine::World::Create({ZUV_CONTENT_DIR, nullptr});
        engine::Resources::SetRoot(ZUV_CONTENT_DIR "/resources");
        Game::RegisterGame();
        engine::SceneManager::LoadScene("City");
        world.Frame();  // the load lands at the end of the frame
        world.Frame();  // the first frame of the scene: its start hooks
        state.PauseTiming();
        objects = 0;
        world.scenes().ForEachRoot([&](engine::SceneObject& root) { objects += CountObjects(root); });
        engine::World::Shutdown();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadCity)->Unit(benchmark::kMillisecond);

}  // namespace

