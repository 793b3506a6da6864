/*
 * Boots the game with different splash video settings and measures how far the real-time clock has
 * moved after the first frame. A playable clip blocks start-up for its whole length, while an
 * unplayable or unset one costs no time and lets the first scene load. The path has to be in the
 * settings before the boot, and the log is searched for the order of events.
 */
#include <string>

#include "engine/Time.hpp"
#include "engine/VideoPlayer.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::VideoPlayer;

class SplashMovieTest : public zuv::test::GameFixture {
protected:
    // Boots with `path` as the splash video; answers the real time the first frame took.
    double BootWithSplash(const std::string& path) {
        ZUV::ZUVSettings::settings().splash_video_path = path;
        Boot();
        Step();
        return engine::Time::realtimeSinceStartupAsDouble();
    }

    // Gives the position of the first matching line, or -1 when there is none, so positions can be
    // compared to check order and a result of 0 or more means the line exists.
    int LogIndex(const std::string& text) const {
        const auto lines = LogLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(SplashMovieTest, ClipHoldsStartUpForItsLengthBeforeTheFirstScene) {
    // The 2.5 s clip plus one frame of 1/60 s gives about 2.5167 s; the tiny tolerance leaves no
    // room for an extra frame.
    EXPECT_NEAR(BootWithSplash("Splash.mp4"), 2.5 + 1.0 / 60.0, 1e-9);
    const auto& playback = VideoPlayer::lastPlayback();
    ASSERT_TRUE(playback);
    EXPECT_EQ(playback->path, "Splash.mp4");
    EXPECT_EQ(playback->background, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(playback->controls, engine::FullScreenMovieControlMode::Hidden);
    EXPECT_EQ(playback->scaling, engine::FullScreenMovieScalingMode::AspectFill);
    EXPECT_FLOAT_EQ(playback->length, 2.5f);
    EXPECT_LT(LogIndex("Playing full-screen video Splash.mp4"), LogIndex("Loaded scene InitScene"));
}

TEST_F(SplashMovieTest, NoPathPlaysNothing) {
    // Just the frame itself passes, and the missing setting is not reported as an error.
    EXPECT_NEAR(BootWithSplash(""), 1.0 / 60.0, 1e-9);
    EXPECT_FALSE(VideoPlayer::lastPlayback());
    EXPECT_EQ(CountLog("Error:"), 0);
}

TEST_F(SplashMovieTest, UnplayableClipIsReportedAndStartUpGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"Missing.mp4", "Video not found: Missing.mp4"},
        {"Broken.mp4", "Video Broken.mp4 is not a clip"},
        {"Endless.mp4", "Video Endless.mp4 is not a clip"},  // would hold the clock for ever
    };
    for (const auto& [path, error] : cases) {
        // Calls the player directly, before any boot, so the refusal and its message are tested
        // apart from start-up.
        EXPECT_FALSE(VideoPlayer::PlayFullScreenMovie(path, {1, 1, 1, 1}, engine::FullScreenMovieControlMode::Hidden,
                                                      engine::FullScreenMovieScalingMode::AspectFill));
        EXPECT_EQ(CountLog(error), 1);
    }
    EXPECT_NEAR(BootWithSplash("Missing.mp4"), 1.0 / 60.0, 1e-9);
    // One message comes from the direct call in the loop and one from the boot, so start-up does
    // not clear the log.
    EXPECT_EQ(CountLog("Video not found: Missing.mp4"), 2);
    EXPECT_GE(LogIndex("Loaded scene InitScene"), 0);
    EXPECT_FALSE(VideoPlayer::lastPlayback());
}

}  // namespace
