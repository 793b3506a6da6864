// Feeds arbitrary bytes to the content reader as a scene file and as a template: it must
// report problems, never crash, and leave the engine able to go on.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ContentReader.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "game/GameSetup.hpp"

namespace {

void Ignore(const engine::LogEntry&) {}

void StartOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    engine::Log::AddListener(&Ignore);
    Game::RegisterGame();
    engine::World::Create({});
    engine::SceneManager::CreateScene("Fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartOnce();
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    engine::ContentReader::BuildScene(document, "fuzz.json", scene.handle());
    engine::ContentReader::BuildObject(document, "fuzz.json", "/", nullptr);
    for (engine::SceneObject* root : scene.GetRootGameObjects()) engine::SceneObject::Destroy(root);
    engine::World::Get().Frame();
    return 0;
}
