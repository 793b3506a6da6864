#include "app/GameApp.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Time.hpp"
#include "engine/WebRequest.hpp"
#include "engine/World.hpp"
#include "foundation/utils/Utils.hpp"
#include "game/GameSetup.hpp"
#include "platform/DesktopOpener.hpp"

namespace app {
namespace fs = std::filesystem;
namespace {

// The application's identity and its web trust ship with the content ("app.json").
nlohmann::json ReadAppJson(const fs::path& content) {
    std::ifstream in(content / "app.json");
    if (!in) return nlohmann::json::object();
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_object()) return json;
    engine::Log::Error("app.json: not a JSON object; using the built-in application facts");
    return nlohmann::json::object();
}

engine::ApplicationInfo ApplicationInfoFrom(const nlohmann::json& json) {
    engine::ApplicationInfo info;
    info.identifier = json.value("identifier", info.identifier);
    info.productName = json.value("productName", info.productName);
    info.version = json.value("version", info.version);
    info.isDebugBuild = json.value("developmentBuild", info.isDebugBuild);
    return info;
}

}  // namespace

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() { Stop(); }

std::optional<fs::path> GameApp::FindContent(const fs::path& program) {
    std::error_code error;
    const fs::path dir = fs::canonical(program, error).parent_path();
    for (const fs::path& candidate : {dir / "content", dir.parent_path() / "content",
                                      dir.parent_path().parent_path() / "content", fs::path(ZUV_SOURCE_CONTENT)})
        if (fs::is_regular_file(candidate / "scenes.json", error)) return candidate;
    return std::nullopt;
}

fs::path GameApp::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "zuv-game";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zuv-game";
    return fs::temp_directory_path() / "zuv-game";
}

bool GameApp::Start() {
    if (!Prepare()) return false;
    Boot();
    return true;
}

bool GameApp::Prepare() {
    if (!fs::is_regular_file(options_.content / "scenes.json")) {
        std::cerr << "zuv-game: no scenes.json in the content folder " << options_.content << "\n";
        return false;
    }
    engine::Log::AddListener({this, &GameApp::Print});
    const nlohmann::json appJson = ReadAppJson(options_.content);
    engine::ApplicationInfo info = ApplicationInfoFrom(appJson);
    info.persistentDataPath = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    info.temporaryCachePath = info.persistentDataPath / "cache";
    info.streamingAssetsPath = options_.content / "streaming";
    engine::Application::Configure(info);
    engine::WebRequestOptions web;
    web.caFile = appJson.value("caFile", web.caFile);
    engine::WebRequest::Configure(web);
    engine::Application::SetDesktopOpener([](const std::string& url) { platform::OpenWithDesktop(url); });
    engine::Prefs::Open(info.persistentDataPath);
    engine::Resources::SetRoot(options_.content / "resources");
    if (options_.seed) ZUV::Utils::SetRandomSeed(*options_.seed);
    Game::RegisterGame();
    engine::World::Create({options_.content.string(), std::make_unique<engine::SimulatedClock>(1.0 / options_.fps)});
    engine::Log::Info(info.productName + " " + info.version + " (" + info.identifier + ")");
    running_ = true;
    return true;
}

void GameApp::Boot() { engine::World::Get().Boot(); }

void GameApp::Print(const engine::LogEntry& entry) {
    std::ostream& out = entry.type == engine::LogType::Log ? std::cout : std::cerr;
    if (options_.trace) {
        char prefix[64];
        std::snprintf(prefix, sizeof prefix, "[frame %llu %.3fs] ",
                      static_cast<unsigned long long>(engine::Time::frameCount()), engine::Time::timeAsDouble());
        out << prefix;
    }
    out << engine::FormatLogEntry(entry) << std::endl;
}

void GameApp::Run() {
    auto& world = engine::World::Get();
    const double end = engine::Time::realtimeSinceStartupAsDouble() + options_.seconds - 1e-9;
    while (engine::Time::realtimeSinceStartupAsDouble() < end && !engine::Application::quitRequested())
        world.Frame();
}

void GameApp::Stop() {
    if (!running_) return;
    running_ = false;
    engine::World::Get().SendApplicationQuit();
    engine::World::Shutdown();
    engine::Prefs::Save();  // a clean stop keeps what the last frame and the quit hooks wrote
    engine::Prefs::Close();
    engine::Log::RemoveListener({this, &GameApp::Print});
}

}  // namespace app
