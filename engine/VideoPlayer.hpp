#pragma once

#include <optional>
#include <string>

#include "engine/Color.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

/// Which player controls a full-screen video shows; `Hidden` also means it cannot be skipped.
ENGINE_ENUM(FullScreenMovieControlMode, int, Full, Minimal, CancelOnInput, Hidden)
/// How a full-screen video fits the screen; `AspectFill` keeps its aspect and crops.
ENGINE_ENUM(FullScreenMovieScalingMode, int, None, AspectFit, AspectFill, Fill)

/// The full-screen video player. Nothing is drawn headless: a video file in the streaming
/// folder is a stand-in clip, `{"length": seconds}`, and playing it holds the main thread for
/// its length, as a phone's blocking player does.
class VideoPlayer {
public:
    /// One full-screen playback, as asked for.
    struct Playback {
        std::string path;
        Color background;
        FullScreenMovieControlMode controls = FullScreenMovieControlMode::Full;
        FullScreenMovieScalingMode scaling = FullScreenMovieScalingMode::AspectFit;
        float length = 0;
    };

    /// Plays the clip at `path` (in the streaming folder) over the whole screen and returns
    /// when it has ended; false, with an error, when there is no readable clip there.
    static bool PlayFullScreenMovie(const std::string& path, Color background, FullScreenMovieControlMode controls,
                                    FullScreenMovieScalingMode scaling);
    /// The last playback that ran, or none.
    static const std::optional<Playback>& lastPlayback();

private:
    static std::optional<Playback>& last();
};

}  // namespace engine
