/*
 * Starts the configured splash video through the engine's player; an empty path means no video,
 * and Play then returns without calling the player.
 */
#include "scene_flow/SplashMovie.hpp"

#include "engine/VideoPlayer.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace ZUV::SceneManagement {

void SplashMovie::Play() {
    const std::string& path = ZUVSettings::settings().splash_video_path;
    if (path.empty()) return;
    engine::VideoPlayer::PlayFullScreenMovie(path, {1, 1, 1, 1}, engine::FullScreenMovieControlMode::Hidden,
                                             engine::FullScreenMovieScalingMode::AspectFill);
}

}  // namespace ZUV::SceneManagement
