/*
 * Drives one run of the game: Prepare sets up the engine on a content folder, Boot starts the
 * world, Run repeats Frame until the time is up, the game quits or the window closes, and Stop
 * takes it all down. The engine is reached through static calls that work in the current context,
 * so the methods driving a run first enter a Scope on context_. Whether window_ is set decides
 * much of the rest: without it the run is headless, on a simulated clock and with loopback audio.
 * running_ becomes true only at the end of Prepare, which is how Stop knows there is a world to
 * shut down.
 */
#include "app/GameApp.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "app/SessionRecorder.hpp"
#include "engine/Application.hpp"
#include "engine/AudioDevice.hpp"
#include "engine/ContentReader.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/WebRequest.hpp"
#include "engine/World.hpp"
#include "engine/render/Window.hpp"
#include "platform/Clipboard.hpp"
#include "foundation/utils/Utils.hpp"
#include "game/GameSetup.hpp"
#include "platform/DesktopOpener.hpp"

namespace app {
namespace fs = std::filesystem;
namespace {

// One fact of "app.json": the built-in one stays when the file's has the wrong kind.
template <typename T>
void ReadFact(const nlohmann::json& json, const char* key, T& fact) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) return void(fact = found->get<bool>());
    } else {
        if (found->is_string()) return void(fact = found->get<std::string>());
    }
    // Reached only when the key exists with the wrong kind: "version": 3 logs that /version
    // expected a text and leaves `fact` untouched. An absent key is no error and returns silently
    // above.
    engine::Log::Error(std::string("app.json: /") + key + ": expected " +
                       (std::is_same_v<T, bool> ? "true or false" : "a text") + "; using the built-in value");
}

// "app.json": the application's identity and its web trust ship with the content.
nlohmann::json ReadAppJson(const fs::path& content) {
    // With an error code, exists does not throw; a failed lookup counts as no file. Each failure
    // here yields an empty object, in which ReadFact finds no key, so the built-in facts stand.
    std::error_code missing;
    if (!fs::exists(content / "app.json", missing)) return nlohmann::json::object();
    const auto json = engine::ContentReader::ParseContentFile(content, "app.json");
    if (!json) return nlohmann::json::object();
    if (json->is_object()) return *json;
    engine::Log::Error("app.json: not a JSON object; using the built-in application facts");
    return nlohmann::json::object();
}

engine::ApplicationInfo ApplicationInfoFrom(const nlohmann::json& json) {
    engine::ApplicationInfo info;
    ReadFact(json, "identifier", info.identifier);
    ReadFact(json, "productName", info.productName);
    ReadFact(json, "version", info.version);
    ReadFact(json, "developmentBuild", info.isDebugBuild);
    return info;
}

std::string VersionOf(const engine::ApplicationInfo& info) {
    return info.productName + " " + info.version + " (" + info.identifier + ")";
}

}  // namespace

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() { Stop(); }

void GameApp::OpenWindow() {
    engine::render::WindowOptions window;
    window.title = engine::Application::Info().productName;
    window.width = options_.width;
    window.height = options_.height;
    window.landscape = options_.landscape;
    std::string why;
    window_ = engine::render::Window::Open(window, why);
    // Not fatal: window_ stays null and Prepare goes on headless. No recorder is made then, even
    // when `record` is set.
    if (!window_) {
        std::cerr << "zuv-game: no window (" << why << "); running headless\n";
        return;
    }
    platform::Clipboard::Install(&engine::render::Window::ClipboardText, &engine::render::Window::SetClipboardText);
    if (options_.record.empty()) return;
    recorder_ = std::make_unique<SessionRecorder>(options_.record, engine::Screen::width(), engine::Screen::height(),
                                                  options_.landscape, options_.fps, options_.seed);
    // The observer dereferences recorder_ unchecked, so the recorder has to exist before it is
    // installed.
    window_->SetInputObserver([this](const engine::render::WindowInput& input) { recorder_->Heard(input); });
}

std::optional<fs::path> GameApp::FindContent(const fs::path& program) {
    std::error_code error;
    const fs::path dir = fs::canonical(program, error).parent_path();
    // For /opt/zuv/bin/game this tries /opt/zuv/bin/content, /opt/zuv/content, /opt/content, then
    // the source tree; the first holding a scenes.json wins. Symlinks are resolved beforehand, so
    // a linked program finds the content near its real file.
    for (const fs::path& candidate : {dir / "content", dir.parent_path() / "content",
                                      dir.parent_path().parent_path() / "content", fs::path(ZUV_SOURCE_CONTENT)})
        if (fs::is_regular_file(candidate / "scenes.json", error)) return candidate;
    return std::nullopt;
}

std::string GameApp::VersionLine(const fs::path& content) {
    // There may be no run yet, so reading app.json gets a temporary context of its own.
    engine::Context context;
    const engine::Context::Scope scope(context);
    return VersionOf(ApplicationInfoFrom(ReadAppJson(content)));
}

fs::path GameApp::DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "zuv-game";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zuv-game";
    return fs::temp_directory_path() / "zuv-game";
}

bool GameApp::Start() {
    const engine::Context::Scope scope(context_);
    if (!Prepare()) return false;
    Boot();
    return true;
}

bool GameApp::Prepare() {
    const engine::Context::Scope scope(context_);
    if (!fs::is_regular_file(options_.content / "scenes.json")) {
        std::cerr << "zuv-game: no scenes.json in the content folder " << options_.content << "\n";
        return false;
    }
    const fs::path dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    // One run at a time on a store: a second one would overwrite what the first saves.
    lock_.emplace(dataDir);
    // lock_ stays engaged on this failure because storeInUse() reads it afterwards. The log
    // listener is not added yet, so the message goes straight to stderr.
    if (lock_->inUse()) {
        std::cerr << "zuv-game: " << lock_->error() << "\n";
        return false;
    }
    // Added before app.json is read so that complaints about it are printed. Stop removes the
    // listener by the same pair of object and method.
    engine::Log::AddListener({this, &GameApp::Print});
    if (!lock_->held()) engine::Log::Warning(lock_->error() + "; running without the lock on the data folder");
    const nlohmann::json appJson = ReadAppJson(options_.content);
    engine::ApplicationInfo info = ApplicationInfoFrom(appJson);
    // The paths come from the options, not from app.json, and must be filled in before Configure
    // receives the info.
    info.persistentDataPath = dataDir;
    info.temporaryCachePath = info.persistentDataPath / "cache";
    info.streamingAssetsPath = options_.content / "streaming";
    engine::Application::Configure(info);
    engine::WebRequestOptions web;
    ReadFact(appJson, "caFile", web.caFile);
    engine::WebRequest::Configure(web);
    engine::Application::SetDesktopOpener([](const std::string& url) { platform::OpenWithDesktop(url); });
    engine::Prefs::Open(info.persistentDataPath);
    engine::Resources::SetRoot(options_.content / "resources");
    // Tests whether a seed was given, not its value, so a seed of 0 is applied too.
    if (options_.seed) ZUV::Utils::SetRandomSeed(*options_.seed);
    Game::RegisterGame();
    for (const auto& registration : options_.registrations) registration();
    // Must come before the audio and clock choices below: both look at window_, which is still
    // null if opening failed.
    if (options_.window) OpenWindow();
    // A window plays to the speakers; headless runs (and a written mix) mix in step with the frames.
    engine::AudioDevice::Configure({window_ && options_.audioOut.empty() ? engine::AudioOutput::Speakers
                                                                         : engine::AudioOutput::Loopback,
                                    options_.audioOut.string()});
    std::unique_ptr<engine::IClock> clock;
    // The wall clock needs a window as well as the option; otherwise each frame advances a fixed
    // step, 1/60 s at the default 60 fps.
    if (window_ && options_.wallClock) clock = std::make_unique<engine::WallClock>();
    else clock = std::make_unique<engine::SimulatedClock>(1.0 / options_.fps);
    engine::World::Create({options_.content.string(), std::move(clock)});
    engine::Log::Info(VersionOf(info));
    running_ = true;
    return true;
}

void GameApp::Boot() {
    const engine::Context::Scope scope(context_);
    engine::World::Get().Boot();
}

void GameApp::Print(const engine::LogEntry& entry) {
    std::ostream& out = entry.type == engine::LogType::Log ? std::cout : std::cerr;
    // Gives a line such as "[frame 120 2.000s] ..." when tracing.
    if (options_.trace) {
        char prefix[64];
        std::snprintf(prefix, sizeof prefix, "[frame %llu %.3fs] ",
                      static_cast<unsigned long long>(engine::Time::frameCount()), engine::Time::timeAsDouble());
        out << prefix;
    }
    out << engine::FormatLogEntry(entry) << std::endl;
}

bool GameApp::Run() {
    const engine::Context::Scope scope(context_);
    const double seconds = options_.seconds.value_or(window_ ? HUGE_VAL : 5.0);
    // The tiny margin absorbs rounding in the summed frame steps, which could otherwise leave the
    // clock just short of the end and cost one extra frame. With a window and no time limit the
    // end is infinite, so only quitting or closing ends the loop.
    const double end = engine::Time::realtimeSinceStartupAsDouble() + seconds - 1e-9;
    while (engine::Time::realtimeSinceStartupAsDouble() < end && !engine::Application::quitRequested())
        if (!Frame()) break;
    if (displayLost_) return false;
    return options_.screenshot.empty() || Screenshot(options_.screenshot);
}

bool GameApp::Frame() {
    const engine::Context::Scope scope(context_);
    // Once the window reports closed, the engine frame, the recorder and the present are all
    // skipped. An ordinary close keeps window_, so Run can still take its screenshot; only a lost
    // display drops it below.
    const bool open = !window_ || window_->PumpEvents();
    if (open) engine::World::Get().Frame();
    if (open && recorder_) recorder_->AfterFrame();
    if (open && window_) window_->Present();
    if (!open && window_ && window_->displayLost()) {
        // Closed first, so that the quit hooks and the save in Stop never wait on a dead display.
        window_.reset();
        displayLost_ = true;
        std::cerr << "zuv-game: the display has gone; quitting\n";
    }
    return open;
}

bool GameApp::Screenshot(const fs::path& file) {
    const engine::Context::Scope scope(context_);
    if (window_ && window_->Screenshot(file)) return true;
    std::cerr << "zuv-game: cannot write the screenshot " << file << (window_ ? "" : ": there is no window") << "\n";
    return false;
}

bool GameApp::Stop() {
    const engine::Context::Scope scope(context_);
    // Makes a repeated call harmless: the destructor calls Stop again after an explicit one, and
    // also after a Prepare that failed.
    if (!running_) return true;
    running_ = false;
    // Finished while the world and window still exist. A failure is only remembered here, so the
    // rest of the shutdown still happens and the result is reported at the end.
    const bool recorded = !recorder_ || recorder_->Finish();
    // The quit hooks need a living world, so they run before Shutdown; preferences are saved after
    // both to include what the hooks wrote.
    engine::World::Get().SendApplicationQuit();
    engine::World::Shutdown();
    window_.reset();
    engine::Prefs::Save();  // a clean stop keeps what the last frame and the quit hooks wrote
    const std::string unsaved = engine::Prefs::UnsavedReason();
    if (!unsaved.empty()) engine::Log::Error("Preferences not saved at exit: " + unsaved);
    engine::Prefs::Close();
    // Released only after the preferences are closed, so another run cannot take the store while
    // this one is still writing.
    lock_.reset();
    // Removed last, so that errors logged during the shutdown are still printed.
    engine::Log::RemoveListener({this, &GameApp::Print});
    return unsaved.empty() && recorded;
}

}  // namespace app
