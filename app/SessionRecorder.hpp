#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::render {
struct WindowInput;
}

namespace app {

/// Writes what the player does in the window as a session script (docs/sessions.md) that
/// plays back headless to the same end: the screen's size first, then keys held and let go,
/// pointers down, dragged and up at their pixels, the frames between them, a wait for each
/// scene change, and at the end `expect` lines for the scene and the coins. The run it records
/// must step the simulated clock, so that the frames between match on playback.
class SessionRecorder {
public:
    /// A recording to `file` of a run on a screen of `width`×`height` pixels at `fps` frames a second.
    SessionRecorder(std::filesystem::path file, int width, int height, bool landscape, double fps,
                    std::optional<std::uint32_t> seed);

    /// The window passed `input` on, before the next frame.
    void Heard(const engine::render::WindowInput& input);
    /// A frame has run.
    void AfterFrame();
    /// Ends the script with its checks and writes it; false (with the reason on stderr) when
    /// it cannot be written.
    bool Finish();

private:
    void FlushFrames();

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    std::set<int> down_;        ///< the pointers down, whose moves are drags
    std::string scene_;         ///< the active scene after the last frame
    double fps_;
    std::uint64_t frames_ = 0;  ///< frames run since the last line
    bool finished_ = false;
};

}  // namespace app
