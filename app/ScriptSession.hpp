#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "app/EventWatch.hpp"
#include "app/GameApp.hpp"
#include "app/PathReferences.hpp"
#include "app/ScriptCommand.hpp"
#include "app/ScriptError.hpp"

namespace engine {
class Component;
class SceneObject;
struct LogEntry;
struct MethodInfo;
struct TypeInfo;
}  // namespace engine

namespace app {

/// Plays a session script (docs/sessions.md) against the game, headless and deterministic. It
/// drives the game only as a player, a tester's console and the system would — input, the
/// simulated clock, application events, registered fields and operations, the preferences and
/// the device facts — and reports every check on `out` ("ok LINE: ...", "FAIL LINE: ...",
/// then "N passed, N failed"); the game's log goes where GameApp prints it. The checks (the
/// `expect` commands) are in ScriptSessionChecks.cpp, the player's car (driving, the autopilot,
/// placing and where things are) in ScriptSessionDriving.cpp, taps in ScriptSessionTap.cpp, the
/// pointer on the world in ScriptSessionWorld.cpp, the phone's plug-ins in ScriptSessionStore.cpp.
class ScriptSession {
public:
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kScriptError = 2;

    /// Without a data folder the session plays on a fresh store in a temporary folder, removed
    /// afterwards, so that the same script always plays the same way.
    ScriptSession(GameOptions options, std::ostream& out);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    /// Parses and plays a script; the exit status. A malformed script is refused before it
    /// plays; a fault found while playing (an unknown type, an operation not available yet)
    /// ends the session there. Each session plays once.
    int Play(std::string_view script);
    /// Reads the file (a regular file of at most 64 MiB) and plays it; a file that is neither
    /// is refused with a script error.
    int PlayFile(const std::filesystem::path& file);

private:
    /// The outcome of a check: passed, or what was expected and what was found.
    struct Verdict {
        bool passed = true;
        std::string expected, got;
    };
    using Outcome = std::optional<Verdict>;  ///< none for a command that checks nothing

    void Execute(const ScriptCommand& command);
    void Report(const ScriptCommand& command, const Verdict& verdict);
    void ReportErrors(const std::vector<ScriptError>& errors);
    void StartGame();
    /// Runs up to `frames` frames, stopping early once `until` holds; whether it holds at the end.
    bool RunFrames(std::int64_t frames, const std::function<bool()>& until = {});
    void Quit();
    /// One click on PATH in the next frame; a failed verdict when nothing there can take it.
    Outcome ClickOn(const ObjectPath& path);
    void Capture(const engine::LogEntry& entry);
    /// The first captured line from `from` on that contains `text`.
    std::optional<std::size_t> FindLog(std::string_view text, std::size_t from) const;
    /// The object at `path` with a component of `type`, or the failed verdict saying what is missing.
    engine::Component* ComponentAt(const ObjectPath& path, const engine::TypeInfo& type, Verdict& verdict) const;
    static std::string ActiveSceneName();
    const engine::TypeInfo& RequireType(const std::string& name) const;
    const engine::FieldInfo& RequireField(const engine::TypeInfo& type, const FieldPath& field) const;
    /// The value of a registered field (or the part of it `field` names) of the component at
    /// `path`, or the failed verdict saying what is missing.
    std::optional<nlohmann::json> ReadField(const ObjectPath& path, const FieldPath& field, Verdict& verdict) const;
    /// Compares a registered field (or a part of it) of the component at `path`: read as text,
    /// or as a number for an ordering.
    Outcome CheckField(const ObjectPath& path, const FieldPath& field, Comparison comparison,
                       const std::string& expected) const;
    /// Calls a bound operation, as a button's authored call would.
    void Invoke(const engine::MethodInfo& method, void* object, const cmd::Call& command);
    /// What the watch of PATH's Type.Event is called by.
    static std::string WatchKey(const ObjectPath& path, const std::string& type, const std::string& event);

    Outcome Do(const cmd::Device& command);
    Outcome Do(const cmd::Settings& command);
    Outcome Do(const cmd::PrefsSet& command);
    Outcome Do(const cmd::PrefsDelete& command);
    Outcome Do(const cmd::PrefsSave& command);
    Outcome Do(const cmd::Start& command);
    Outcome Do(const cmd::AwaitDownloads& command);
    Outcome Do(const cmd::Run& command);
    Outcome Do(const cmd::RunUntil& command);
    Outcome Do(const cmd::Key& command);
    Outcome Do(const cmd::KeyHold& command);
    Outcome Do(const cmd::Pointer& command);
    Outcome Do(const cmd::Click& command);
    Outcome Do(const cmd::Press& command);
    Outcome Do(const cmd::Tap& command);
    Outcome Do(const cmd::Call& command);
    Outcome Do(const cmd::SetField& command);
    Outcome Do(const cmd::Watch& command);
    Outcome Do(const cmd::Let& command);
    Outcome Do(const cmd::WithValues& command);
    Outcome Do(const cmd::SceneChange& command);
    Outcome Do(const cmd::Ads& command);
    Outcome Do(const cmd::Bridge& command);
    Outcome Do(const cmd::AnalyticsLog& command);
    Outcome Do(const cmd::RemoteSet& command);
    Outcome Do(const cmd::AppEvent& command);
    Outcome Do(const cmd::ExpectScene& command);
    Outcome Do(const cmd::ExpectLoading& command);
    Outcome Do(const cmd::ExpectLog& command);
    Outcome Do(const cmd::ExpectNoLog& command);
    Outcome Do(const cmd::ExpectAnalytics& command);
    Outcome Do(const cmd::ExpectNoAnalytics& command);
    Outcome Do(const cmd::ExpectPrefs& command);
    Outcome Do(const cmd::ExpectActive& command);
    Outcome Do(const cmd::ExpectAbsent& command);
    Outcome Do(const cmd::ExpectEnabled& command);
    Outcome Do(const cmd::ExpectText& command);
    Outcome Do(const cmd::ExpectField& command);
    Outcome Do(const cmd::ExpectSaves& command);
    Outcome Do(const cmd::ExpectRaised& command);
    Outcome Do(const cmd::ExpectTimescale& command);
    Outcome Do(const cmd::Dump& command);
    Outcome Do(const cmd::Screenshot& command);
    Outcome Do(const cmd::Drive& command);
    Outcome Do(const cmd::DriveTo& command);
    Outcome Do(const cmd::Place& command);
    Outcome Do(const cmd::ExpectNear& command);
    Outcome Do(const cmd::ExpectSpeed& command);
    Outcome Do(const cmd::Point& command);
    Outcome Do(const cmd::ExpectSound& command);
    Outcome Do(const cmd::ExpectVolume& command);
    Outcome Do(const cmd::ExpectVibrated& command);
    Outcome Do(const cmd::ExpectAudioLevel& command);
    Outcome Do(const cmd::ExpectGhost& command);
    Outcome Do(const cmd::ExpectReplay& command);
    Outcome Do(const cmd::ExpectBestRun& command);

    GameOptions options_;
    std::ostream& out_;
    std::filesystem::path temporaryData_;  ///< the fresh store's folder, removed at the end
    GameApp game_;
    const ScriptCommand* current_ = nullptr;
    bool played_ = false;
    bool started_ = false;
    bool quit_ = false;
    int passed_ = 0, failed_ = 0;
    std::vector<std::string> log_;  ///< every line logged since the session began
    std::size_t logCursor_ = 0;     ///< where the next `expect log` starts looking
    std::size_t analyticsCursor_ = 0;  ///< where the next `expect analytics` starts looking
    int savesChecked_ = 0;          ///< the store's save count at the last `expect saves`
    std::map<std::string, std::string, std::less<>> values_;  ///< given by `let`
    std::map<std::string, std::unique_ptr<EventWatch>> watches_;
    PathReferences references_;
    /// The fingers `press` put down, by the path as written: pointer id and where it went down.
    std::map<std::string, std::pair<int, glm::vec2>, std::less<>> fingers_;
};

}  // namespace app
