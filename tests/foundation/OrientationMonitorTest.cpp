/*
 * Checks when OrientationMonitor reports a turn between portrait and landscape and when its agent
 * exists and is enabled. SetUp fixes a portrait start and then allows rotation; Turn simulates the
 * device being turned and runs a frame, in which the agent compares the orientation. The handler
 * counts reports in the fixture.
 */
#include "engine/Screen.hpp"
#include "foundation/lifecycle/OrientationMonitor.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::Screen;
using engine::ScreenOrientation;
using ZUV::OrientationMonitor;

class OrientationMonitorTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        // Portrait is set first to give a known starting point, and auto-rotation then lets the
        // simulated device turns take effect.
        Screen::set_orientation(ScreenOrientation::Portrait);
        Screen::set_orientation(ScreenOrientation::AutoRotation);
    }
    void Turn(ScreenOrientation orientation) {
        Screen::DeviceTurned(orientation);
        Step();
    }
    void Changed() { ++changes; }
    // An object and a method make equal handlers on each call, so a new one can unsubscribe an
    // earlier one.
    engine::Action handler() { return {this, &OrientationMonitorTest::Changed}; }

    int changes = 0;
};

TEST_F(OrientationMonitorTest, OnlyTurnsBetweenPortraitAndLandscapeAreReported) {
    OrientationMonitor::add_OnOrientationChanged(handler());
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(OrientationMonitor::IsLandscape());
    // Left to right stays within landscape and adds nothing; going on to upside-down portrait
    // crosses over and makes the count 2.
    Turn(ScreenOrientation::LandscapeRight);
    Turn(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(changes, 2);

    OrientationMonitor::remove_OnOrientationChanged(handler());
    EXPECT_FALSE(OrientationMonitor::Instance()->enabled());
    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(changes, 2);
}

TEST_F(OrientationMonitorTest, AnApplicationFixedToOneFamilyIgnoresSubscriptions) {
    // With both landscape sides off, just portrait remains, so there is nothing to watch and no
    // agent is made.
    Screen::set_autorotateToLandscapeLeft(false);
    Screen::set_autorotateToLandscapeRight(false);
    OrientationMonitor::remove_OnOrientationChanged(handler());  // never subscribed: nothing
    OrientationMonitor::add_OnOrientationChanged(handler());
    EXPECT_EQ(OrientationMonitor::Instance(), nullptr);
    Screen::set_orientation(ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_EQ(changes, 0);
}

TEST_F(OrientationMonitorTest, TheAgentStartsFromTheCurrentOrientationAndWaitsForSubscribers) {
    Turn(ScreenOrientation::LandscapeRight);
    // This first query makes the agent, which takes the current landscape as its starting state
    // and stays disabled without subscribers.
    EXPECT_TRUE(OrientationMonitor::IsLandscape());
    EXPECT_FALSE(OrientationMonitor::Instance()->enabled());
    Turn(ScreenOrientation::Portrait);
    EXPECT_TRUE(OrientationMonitor::IsLandscape());  // nobody watches, so nothing is updated

    OrientationMonitor::add_OnOrientationChanged(handler());
    Step();
    // The agent still held landscape from before, so its first enabled frame sees portrait and
    // reports the missed turn once.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

}  // namespace
