/*
 * Checks how resolution, orientation and safe area affect one another. Screen keeps its state in
 * static members and no fixture resets it, so each test first sets the values it relies on.
 */
#include <gtest/gtest.h>

#include "engine/Screen.hpp"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

TEST(ScreenTest, TurningFollowsAutoRotationAndSwapsTheSides) {
    Screen::SetResolution(1080, 1920);
    Screen::set_safeArea({0, 100, 1080, 1720});
    Screen::DeviceTurned(ScreenOrientation::LandscapeLeft);  // fixed to portrait: nothing turns
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

    Screen::set_orientation(ScreenOrientation::AutoRotation);
    Screen::set_autorotateToLandscapeRight(false);
    Screen::DeviceTurned(ScreenOrientation::LandscapeRight);  // not allowed
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    Screen::DeviceTurned(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    // The sides swap together with the margins: 100 above and 100 below (1920 - 100 - 1720) become
    // 100 on the left and right.
    EXPECT_EQ(Screen::safeArea(), (engine::Rect{100, 0, 1720, 1080}));

    Screen::set_orientation(ScreenOrientation::Portrait);  // fixing the orientation turns back
    EXPECT_FALSE(Screen::autoRotation());
    EXPECT_EQ(Screen::width(), 1080);
}

TEST(ScreenTest, ResolutionResetsTheSafeAreaAndSetsTheOrientationFamily) {
    Screen::set_safeArea({10, 10, 20, 20});
    Screen::SetResolution(2400, 1080);
    EXPECT_EQ(Screen::safeArea(), (engine::Rect{0, 0, 2400, 1080}));
    // Wider than high selects landscape without any device turn, and the safe area set before is
    // replaced by the full screen.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::set_sleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
}

}  // namespace
