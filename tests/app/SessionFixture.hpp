#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/WebRequest.hpp"

namespace zuv::test {

/// A component the session scripts drive: it counts frames and clicks, logs what reaches it
/// and offers operations a script may call.
struct Probe : engine::Component, engine::IPointerClickHandler {
    int frames = 0;
    int clicks = 0;
    std::string label = "start";
    /// Runs as the session's game quits, while the state it set up is still there.
    static inline std::function<void()> atQuit;

    void Update() override;
    void OnPointerClick(const engine::PointerEventData&) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Say(const std::string& text);
    void Add(int amount, bool twice);
    void Load(const std::string& scene);
    void Quit();
    void Fail();
    /// Starts a download; the frame that sees it end logs "fetched " + its result and error.
    void Fetch(const std::string& url);

    std::shared_ptr<engine::WebRequest> download;
};

/// A script, how its session ends, and parts of its report ("ok 3:", "FAIL 4: ...", "error 2: ...").
struct SessionCase {
    const char* script;
    int status;
    std::vector<const char*> reports;
};

/// Plays session scripts on a small content folder of its own: the scene "Lobby" (Menu with
/// a Probe, Menu/Play, the inactive Menu/Hidden/Deep, Bare, and the Text widget Title), then
/// "Second". Not "InitScene": the game's scene loader would move on from that one by itself.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes a content file (a scene, a script) under the content folder.
    void Write(const std::string& file, const std::string& text);
    /// Plays the script; `output` holds what the session reported.
    int Play(const std::string& script);
    /// Plays each case's script and expects its exit status and every one of its reports.
    void Check(const std::vector<SessionCase>& cases);

    app::GameOptions options;
    std::string output;
    std::filesystem::path root_;
};

}  // namespace zuv::test
