#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Clock.hpp"
#include "engine/KeyCode.hpp"
#include "engine/Log.hpp"

namespace engine {
class SceneObject;
}

namespace zuv::test {

/// Boots the engine on the test content folder with a simulated clock at 60 frames per
/// second, a temporary data folder and a captured log, in the test's own context
/// (tests/support/TestMain.cpp); the engine's own types are registered (`engine::RegisterEngine`).
/// Tear-down shuts the engine down and closes the store; the context goes when the test ends.
class EngineFixture : public ::testing::Test {
public:
    /// The test content folder (tests/content).
    static std::filesystem::path contentDir();
    /// The whole file as bytes; empty when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& path);

protected:
    void SetUp() override;
    void TearDown() override;
    /// Registers what the test content may name, before the engine is made: one composition
    /// root, which each fixture above this one replaces by its own.
    virtual void Register();

    /// Runs the start-up hooks and loads the first scene of the test content.
    void Boot();
    void Step(int frames = 1);
    /// Runs frames until `done` holds; answers how many ran, or -1 after `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit = 1200);
    /// Runs frames until `seconds` of real time have passed.
    void Advance(double seconds);
    void PressKey(engine::KeyCode key);
    bool Click(engine::SceneObject* target);

    engine::SimulatedClock& clock() { return *clock_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    /// Every captured log text (FormatLogEntry form), oldest first.
    std::vector<std::string> LogLines() const;
    /// How many captured lines contain `text`.
    int CountLog(const std::string& text) const;
    const std::vector<engine::LogEntry>& log() const { return log_; }
    void ClearLog() { log_.clear(); }

private:
    void Capture(const engine::LogEntry& entry) { log_.push_back(entry); }

    engine::SimulatedClock* clock_ = nullptr;
    std::filesystem::path dataDir_;
    std::vector<engine::LogEntry> log_;
};

}  // namespace zuv::test
