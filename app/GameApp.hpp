#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
struct LogEntry;
}

namespace app {

/// What a run of the game is given on the command line.
struct GameOptions {
    std::filesystem::path content;  ///< the content folder; found beside the program when empty
    std::filesystem::path dataDir;  ///< where the preferences live; the user's data folder when empty
    double seconds = 5;             ///< how long a headless run lasts (simulated real time)
    double fps = 60;                ///< frames per second of the simulated clock
    std::optional<std::uint32_t> seed;
    bool trace = false;             ///< printed log lines start with the frame number and game time
};

/// Boots the engine on the content folder and runs the game headless at a fixed step.
class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();

    /// Configures the application, opens the preferences, registers the game and boots it.
    /// False (with a message on stderr) when the content folder cannot be found.
    bool Start();
    /// Start up to the boot: the engine exists with no scene yet, so that the device, the
    /// settings and the preferences can still be set. False as for Start.
    bool Prepare();
    /// After Prepare: the start-up hooks and the first scene.
    void Boot();
    /// Runs frames for the configured time, or until the game quits.
    void Run();
    /// Tells the game it quits, saves and releases everything; false (with an error) when
    /// changes could not be saved.
    bool Stop();

    /// The shipped content folder: beside the program, then the source tree it was built from.
    static std::optional<std::filesystem::path> FindContent(const std::filesystem::path& program);
    static std::filesystem::path DefaultDataDir();

private:
    void Print(const engine::LogEntry& entry);

    GameOptions options_;
    bool running_ = false;
};

}  // namespace app
