/*
 * Checks scaled, unscaled and real time against a simulated clock that moves 1/60 second per
 * Step(), so expected values can be worked out exactly instead of measured.
 */
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Time;

class TimeTest : public zuv::test::EngineFixture {};

TEST_F(TimeTest, DeltaAndFrameCountFollowTheSimulatedClock) {
    Step(3);
    EXPECT_EQ(Time::frameCount(), 3u);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::time(), 3.0 / 60, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.0 / 60, 1e-6);
}

TEST_F(TimeTest, TimeScaleZeroStopsScaledTimeOnly) {
    Step();
    Time::set_timeScale(0);
    // Scaled time stays at the 1/60 from the first step, while unscaled time goes on to 11/60.
    Step(10);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::time(), 1.0 / 60, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::unscaledTime(), 11.0 / 60, 1e-6);
    Time::set_timeScale(-2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "negative scales are clamped";
    Time::set_timeScale(2);
    Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 60);
}

TEST_F(TimeTest, StalledFrameIsCutToMaximumDeltaButRealTimeIsNot) {
    // The extra two seconds land in the next frame: unscaled delta becomes 2 + 1/60, while
    // deltaTime stops at the maximum.
    clock().AddRealTime(2.0);
    Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0 + 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0 + 1.0 / 60, 1e-6);
    Step();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60) << "extra real time is for one frame only";
}

TEST_F(TimeTest, TimeSinceLevelLoadRestartsOnASingleLoad) {
    Boot();
    Advance(1.0);
    // The tolerance is a little over one frame of about 0.0167 seconds.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 0.02);
    engine::SceneManager::LoadScene("First");
    Step();
    // Zero after a whole step means the new scene counts from the time of the frame just run.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0, 1e-6);
    Step();
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0 / 60, 1e-5);
}

}  // namespace
