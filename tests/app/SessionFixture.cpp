/*
 * Gives session script tests a component to drive and a content folder of their own to run on.
 * SetUp queues the component's registration, writes a scene list and two scenes into a new
 * temporary folder and points the options at it. Play builds a new session from those options on
 * each call and keeps its report, and Check runs a table of cases through Play. TearDown then
 * clears the static quit hook and deletes the folder.
 */
#include "tests/app/SessionFixture.hpp"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <gmock/gmock.h>

#include "app/ScriptSession.hpp"
#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"
#include "engine/TypeRegistry.hpp"

namespace zuv::test {
namespace fs = std::filesystem;

void Probe::Update() {
    ++frames;
    // The request is polled once a frame and released after it is logged, so a finished download
    // gives one line and not one per frame.
    if (download && download->isDone()) {
        engine::Log::Info("fetched " + engine::EnumToString(download->result()) + " " + download->error());
        download.reset();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Log::Info("back key on " + name());
}
void Probe::OnPointerClick(const engine::PointerEventData&) {
    ++clicks;
    engine::Log::Info("clicked " + name());
}
void Probe::OnApplicationPause(bool paused) { engine::Log::Info(paused ? "paused" : "resumed"); }
void Probe::OnApplicationQuit() {
    engine::Log::Info("quit hook");
    // Calling an empty std::function throws, and the hook is empty unless a test sets it.
    if (atQuit) atQuit();
}
void Probe::Say(const std::string& text) { engine::Log::Info(text); }
// Shares the counter of pointer clicks: with clicks at 1, Add(3, true) leaves 7.
void Probe::Add(int amount, bool twice) { clicks += twice ? 2 * amount : amount; }
void Probe::Load(const std::string& scene) { engine::SceneManager::LoadScene(scene); }
void Probe::Quit() { engine::Application::Quit(); }
void Probe::Fail() { throw std::runtime_error("probe failed"); }
void Probe::Fetch(const std::string& url) { download = engine::WebRequest::Get(url); }

namespace {

constexpr const char* kLobby = R"({ "objects": [
  { "name": "Menu", "components": [ { "type": "Probe" } ], "children": [
    { "name": "Play", "components": [ { "type": "Probe", "fields": { "label": "Play now" } } ] },
    { "name": "Hidden", "active": false, "children": [
      { "name": "Deep", "components": [ { "type": "Probe" } ] } ] } ] },
  { "name": "Bare" },
  { "name": "Title", "rect": {}, "components": [ { "type": "Text", "fields": { "text": "Car Driving" } } ] } ] })";

}  // namespace

void SessionFixture::SetUp() {
    // Registration waits in a callback for the session to run it. The quoted names are the ones
    // scene files and scripts use, so "Probe" here must match the "type" entries in kLobby.
    options.registrations.push_back([] {
        engine::TypeRegistry::RegisterComponent<Probe>("Probe")
            .Field("frames", &Probe::frames)
            .Field("clicks", &Probe::clicks)
            .Field("label", &Probe::label)
            .Method("Say", &Probe::Say)
            .Method("Add", &Probe::Add)
            .Method("Load", &Probe::Load)
            .Method("Quit", &Probe::Quit)
            .Method("Fail", &Probe::Fail)
            .Method("Fetch", &Probe::Fetch);
    });
    root_ = fs::temp_directory_path() / ("zuv-session-test-" + std::to_string(std::random_device{}()));
    Write("scenes.json", R"({ "scenes": ["Lobby", "Second"] })");
    Write("scenes/Lobby.json", kLobby);
    Write("scenes/Second.json", R"({ "objects": [ { "name": "SecondRoot" } ] })");
    fs::create_directories(root_ / "resources");
    options.content = root_;
}

void SessionFixture::TearDown() {
    // The hook is static and outlives the test; left set, it could call into locals of a finished
    // test.
    Probe::atQuit = nullptr;
    fs::remove_all(root_);
}

void SessionFixture::Write(const std::string& file, const std::string& text) {
    // An ofstream does not create missing folders, so "scenes/Lobby.json" needs "scenes" made
    // first. The stream is a temporary, closed by the end of its statement, so the text is on disk
    // when Write returns.
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
}

int SessionFixture::Play(const std::string& script) {
    std::ostringstream out;
    // The session is a temporary destroyed at the end of this statement, so the output read next
    // also holds what it reports while closing down.
    const int status = app::ScriptSession(options, out).Play(script);
    output = out.str();
    return status;
}

void SessionFixture::Check(const std::vector<SessionCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Play(c.script), c.status) << output;
        for (const char* report : c.reports) EXPECT_THAT(output, ::testing::HasSubstr(report));
    }
}

}  // namespace zuv::test
