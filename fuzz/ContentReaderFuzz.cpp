// Feeds arbitrary bytes to the content reader the way the game reads a scene file and a
// template, and the content check a scene, exceptions and all: it must report problems,
// never crash, and leave the engine able to go on; what it built then runs a few frames.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ContentReader.hpp"
#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"
#include "engine/World.hpp"
#include "game/GameSetup.hpp"

namespace {

void Ignore(const engine::LogEntry&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A run per input: nothing one input built (persistent agents included) outlives it.
    engine::Context run;
    engine::Log::AddListener(&Ignore);
    const auto document =
        engine::ContentReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!document) return 0;
    Game::RegisterGame();
    engine::World::Create({});
    const engine::Scene scene = engine::SceneManager::CreateScene("Fuzz");
    engine::ContentReader::BuildScene(*document, "fuzz.json", scene.handle());
    engine::ContentReader::BuildObject(*document, "fuzz.json", nullptr);
    engine::ContentReader::CheckScene(*document, "fuzz.json");
    // A few frames, so the physics steps the bodies and cars that were read.
    for (int frame = 0; frame < 3; ++frame) engine::World::Get().Frame();
    engine::World::Shutdown();
    return 0;
}
