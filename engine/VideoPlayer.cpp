#include "engine/VideoPlayer.hpp"

#include <nlohmann/json.hpp>

#include "engine/Application.hpp"
#include "engine/Context.hpp"
#include "engine/ContentPath.hpp"
#include "engine/ContentReader.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// The clip's length in seconds, or none (with an error) when the path leaves the streaming
// folder, names no regular file, or the file is no clip.
std::optional<float> ReadClipLength(const std::string& path) {
    const auto file = ContentPath::Within(Application::streamingAssetsPath(), path);
    if (!file) {
        Log::Error("Video " + JsonText::Quoted(path) + " is not a path inside the streaming folder");
        return std::nullopt;
    }
    const auto text = ContentPath::ReadRegularFile(*file);
    if (!text) {
        Log::Error("Video not found: " + path);
        return std::nullopt;
    }
    const auto clip = ContentReader::Parse(*text, "streaming/" + path).value_or(nullptr);
    const auto length = clip.find("length");  // end() for anything but an object
    // A clip longer than an hour is a broken file, not a splash video.
    constexpr double kLongestClip = 3600;
    const double seconds = length != clip.end() && length->is_number() ? length->get<double>() : -1;
    if (!(seconds >= 0 && seconds <= kLongestClip)) {
        Log::Error("Video " + path + " is not a clip: expected {\"length\": seconds up to an hour}");
        return std::nullopt;
    }
    return static_cast<float>(seconds);
}

}  // namespace

std::optional<VideoPlayer::Playback>& VideoPlayer::last() {
    struct Last {
        std::optional<Playback> playback;
    };
    return Context::Of<Last>().playback;
}

const std::optional<VideoPlayer::Playback>& VideoPlayer::lastPlayback() { return last(); }

bool VideoPlayer::PlayFullScreenMovie(const std::string& path, Color background, FullScreenMovieControlMode controls,
                                      FullScreenMovieScalingMode scaling) {
    const std::optional<float> length = ReadClipLength(path);
    if (!length) return false;
    Log::Info("Playing full-screen video " + path);
    last() = Playback{path, background, controls, scaling, *length};
    World::Get().clock().Block(*length);
    return true;
}

}  // namespace engine
