/*
 * Gives each test a running engine with a throw-away data folder, a clock the test steps by hand
 * and a log it can search. SetUp lays out the paths, opens the store and sets the resource root
 * before Register and World::Create, and TearDown takes these down again. In between, Boot, Step
 * and Advance drive the world, while captured log entries collect in the fixture for LogLines and
 * CountLog.
 */
#include "tests/support/EngineFixture.hpp"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/Application.hpp"
#include "engine/EngineSetup.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/World.hpp"

namespace zuv::test {

std::filesystem::path EngineFixture::contentDir() { return ZUV_TEST_CONTENT; }

std::string EngineFixture::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void EngineFixture::SetUp() {
    // Listening starts before the rest of the set-up, so messages from registration and world
    // creation are captured too.
    engine::Log::AddListener({this, &EngineFixture::Capture});
    std::random_device random;
    dataDir_ = std::filesystem::temp_directory_path() / ("zuv-test-" + std::to_string(random()));
    std::filesystem::create_directories(dataDir_);
    engine::ApplicationInfo info;
    info.persistentDataPath = dataDir_ / "data";
    info.temporaryCachePath = dataDir_ / "cache";
    info.streamingAssetsPath = contentDir() / "streaming";
    engine::Application::Configure(info);
    engine::Prefs::Open(info.persistentDataPath);
    engine::Resources::SetRoot(contentDir() / "resources");
    // A virtual call: a derived fixture's Register runs here, after the paths and store are ready
    // and before the world exists.
    Register();
    auto clock = std::make_unique<engine::SimulatedClock>(1.0 / 60.0);
    // The raw pointer is taken before the move below gives the clock away; the fixture never owns
    // it.
    clock_ = clock.get();
    engine::World::Create({contentDir().string(), std::move(clock)});
}

void EngineFixture::TearDown() {
    engine::World::Shutdown();
    engine::Prefs::Close();
    engine::Log::RemoveListener({this, &EngineFixture::Capture});
    // The error_code overload keeps a folder that cannot be removed from throwing out of the
    // tear-down.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void EngineFixture::Register() { engine::RegisterEngine(); }

void EngineFixture::Boot() { engine::World::Get().Boot(); }
void EngineFixture::Step(int frames) { engine::World::Get().RunFrames(frames); }
void EngineFixture::Advance(double seconds) { engine::World::Get().RunFor(seconds); }
void EngineFixture::PressKey(engine::KeyCode key) { engine::Input::PressKey(key); }
int EngineFixture::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 0; frames <= limit; ++frames) {
        // The condition is tested before a frame runs, so one that already holds answers 0 and
        // leaves the world untouched.
        if (done()) return frames;
        Step();
    }
    return -1;
}

bool EngineFixture::Click(engine::SceneObject* target) { return engine::Input::Click(target); }

std::vector<std::string> EngineFixture::LogLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : log_) lines.push_back(engine::FormatLogEntry(entry));
    return lines;
}

int EngineFixture::CountLog(const std::string& text) const {
    int count = 0;
    for (const auto& line : LogLines())
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace zuv::test
