#include "engine/VideoPlayer.hpp"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// The clip's length in seconds, or none (with an error) when the file is missing or no clip.
std::optional<float> ReadClipLength(const std::string& path) {
    std::ifstream file(std::filesystem::path(Application::streamingAssetsPath()) / path);
    if (!file) {
        Log::Error("Video not found: " + path);
        return std::nullopt;
    }
    const nlohmann::json clip = nlohmann::json::parse(file, nullptr, false);
    const auto length = clip.find("length");  // end() for anything but an object
    if (length == clip.end() || !length->is_number() || length->get<float>() < 0) {
        Log::Error("Video " + path + " is not a clip: expected {\"length\": seconds}");
        return std::nullopt;
    }
    return length->get<float>();
}

}  // namespace

std::optional<VideoPlayer::Playback>& VideoPlayer::last() {
    static std::optional<Playback> playback;
    return playback;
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
