#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DataFolderLock.hpp"
#include "engine/Context.hpp"

namespace engine {
struct LogEntry;
namespace render {
class Window;
}
}  // namespace engine

namespace app {

class SessionRecorder;

/// What a run of the game is given on the command line.
struct GameOptions {
    std::filesystem::path content;  ///< the content folder; found beside the program when empty
    std::filesystem::path dataDir;  ///< where the preferences live; the user's data folder when empty
    /// How long a run lasts in real time (simulated, or the wall clock's); none: until the
    /// window closes, or 5 seconds headless.
    std::optional<double> seconds;
    double fps = 60;                ///< frames per second of the simulated clock
    std::optional<std::uint32_t> seed;
    bool trace = false;             ///< printed log lines start with the frame number and game time
    bool window = false;            ///< draw in a desktop window; headless, saying so, without a display
    bool wallClock = false;         ///< a windowed run's frames take the wall clock's time (else simulated)
    int width = 540, height = 960;  ///< the window's size in pixels
    bool landscape = false;         ///< the screen reports a landscape orientation
    std::filesystem::path screenshot;  ///< with a window: the last frame of Run is written here as PNG
    /// The mix is written to this WAV file, made in step with the frames (a window plays no sound then).
    std::filesystem::path audioOut;
    /// With a window: what the player does is written to this file as a session script.
    std::filesystem::path record;
    /// Further registrations, run in the run's context after the game's (a test's own types).
    std::vector<std::function<void()>> registrations;
};

/// Boots the engine on the content folder and runs the game, headless at a fixed step or
/// drawn in a window. The run owns its context, current from its making to its end (the one
/// before it current again after); every call works in it, so two runs can live side by side.
class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();

    /// Locks the data folder, configures the application, opens the preferences, registers the
    /// game and boots it. False (with a message on stderr) when the content folder cannot be
    /// found or another process holds the data folder (storeInUse).
    bool Start();
    /// Start up to the boot: the engine exists with no scene yet, so that the device, the
    /// settings and the preferences can still be set. False as for Start.
    bool Prepare();
    /// After Prepare: the start-up hooks and the first scene.
    void Boot();
    /// Runs frames for the configured time, or until the game quits or the window closes;
    /// then writes the screenshot asked for. False when the screenshot could not be written,
    /// or when the display has gone (the window is closed then, and stderr says so).
    bool Run();
    /// One frame: the window's events, the engine's frame, then the frame shown. False once
    /// the window has been closed or its display has gone.
    bool Frame();
    /// Writes what the window shows now as PNG; false without a window or when writing fails.
    bool Screenshot(const std::filesystem::path& file);
    /// The run's context: work in it between calls through an `engine::Context::Scope`.
    engine::Context& context() { return context_; }
    /// Start or Prepare failed because another process holds the data folder.
    bool storeInUse() const { return lock_ && lock_->inUse(); }
    /// The run draws in a window.
    bool windowed() const { return window_ != nullptr; }
    /// The window drawn in, or null when headless.
    engine::render::Window* window() const { return window_.get(); }
    /// The window's display went away during the run (the window is closed since).
    bool displayLost() const { return displayLost_; }
    /// Tells the game it quits, saves and releases everything; false (with an error) when
    /// changes could not be saved.
    bool Stop();

    /// The shipped content folder: beside the program, then the source tree it was built from.
    static std::optional<std::filesystem::path> FindContent(const std::filesystem::path& program);
    static std::filesystem::path DefaultDataDir();
    /// The game's name, version and identifier as the content folder's "app.json" gives them
    /// (the built-in ones where it has none), as the first log line of a run shows them.
    static std::string VersionLine(const std::filesystem::path& content);

private:
    void Print(const engine::LogEntry& entry);
    void OpenWindow();

    engine::Context context_;  // first made, last freed
    engine::Context::Scope current_{context_};  // the current context while the run lives
    GameOptions options_;
    std::unique_ptr<engine::render::Window> window_;
    std::unique_ptr<SessionRecorder> recorder_;  ///< with `record` and a window
    // Held from Prepare to Stop.
    std::optional<DataFolderLock> lock_;
    bool running_ = false;
    bool displayLost_ = false;
};

}  // namespace app
