/*
 * Checks the engine's clock values against a simulated clock whose frames have a known length,
 * 1/60 s unless a test makes its own. Tests move time with Step() or Advance() and then read the
 * static Time values. StepCounter turns physics steps into a number, so the accumulator behind
 * FixedUpdate can be checked without seeing it. The time scale, the step length and the cut for
 * stalled frames are varied in turn.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Context.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Time;

class TimeTest : public zuv::test::EngineFixture {};

struct StepCounter : engine::Component {
    void FixedUpdate() override { ++steps; }
    std::uint64_t steps = 0;
};

// After every frame the physics steps run are exactly the whole steps in the scaled time so
// far, counted here in integers: frames × scale ÷ fps ÷ step length.
TEST_F(TimeTest, PhysicsStepsAreExactlyTheWholeStepsOfScaledTime) {
    // The rate is kept as an integer beside the length in seconds, so the expected count never
    // goes through floating point.
    struct StepLength {
        std::optional<float> seconds;  ///< none: the default of 0.02 s
        int perSecond;
    };
    for (const StepLength step : {StepLength{std::nullopt, 50}, StepLength{0.02f, 50}, StepLength{1.0f / 60, 60}})
        for (const int fps : {30, 60, 120, 144})
            for (const int halfScale : {0, 1, 2, 4}) {
                SCOPED_TRACE(std::to_string(fps) + " fps, time scale " + std::to_string(halfScale / 2.0) +
                             ", " + std::to_string(step.perSecond) + " steps a second");
                // A run of its own: nothing of the last case's time carries over.
                engine::Context run;
                // Makes `run` the current context for the static calls below. It is declared after
                // `run` and therefore ends before it.
                const engine::Context::Scope scope(run);
                engine::World::Create({contentDir().string(), std::make_unique<engine::SimulatedClock>(1.0 / fps)});
                auto* counter = engine::SceneObject::Create("Counter")->AddComponent<StepCounter>();
                // With the scale at zero, the frame that starts the counter adds no scaled time,
                // so the count begins at exactly zero.
                Time::set_timeScale(0);
                Step();  // the counter starts; physics steps reach it from the next frame
                if (step.seconds) Time::set_fixedDeltaTime(*step.seconds);
                Time::set_timeScale(halfScale / 2.0f);
                for (std::int64_t frame = 1; frame <= 10 * fps; ++frame) {
                    Step();
                    // Integer division drops the unfinished step. At 144 fps, half speed and 50
                    // steps a second, frame 5 gives 250 / 288 = 0, frame 6 gives 300 / 288 = 1 and
                    // frame 1440 gives 250. A rounding drift in the accumulator would show as a
                    // step one frame early or late.
                    const std::int64_t expected = frame * halfScale * step.perSecond / (2 * fps);
                    ASSERT_EQ(counter->steps, static_cast<std::uint64_t>(expected)) << "after frame " << frame;
                }
                // The world goes while its context is still current, before the next case creates
                // another.
                engine::World::Shutdown();
            }
}

TEST_F(TimeTest, ChangingTheStepLengthKeepsTheTimeAlreadyAccumulated) {
    auto* counter = engine::SceneObject::Create("Counter")->AddComponent<StepCounter>();
    Time::set_timeScale(0);
    Step();
    Time::set_timeScale(1);
    Step(3);  // 0.05 s: two steps of 0.02 s and 0.01 s towards the next
    ASSERT_EQ(counter->steps, 2u);
    // Were the 0.01 s dropped here, the next frame would bring just 0.0167 s, less than the new
    // step, and the count would stay at 2.
    Time::set_fixedDeltaTime(0.025f);
    Step();  // 0.01 + 1/60 s > 0.025 s
    EXPECT_EQ(counter->steps, 3u);
    Step(3);  // 0.0517 s more
    EXPECT_EQ(counter->steps, 5u);
}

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
    Step(10);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    // Scaled time stays at the one frame run before the scale became zero, while unscaled time
    // counts all 11.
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
    // The extra 2 s are added to the next frame's own 1/60 s. Scaled time is cut to the maximum,
    // and the real-time values keep the whole 2.0167 s.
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
    // The tolerance is a little more than one frame of 0.0167 s, as the load and the advance need
    // not line up to the frame.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 0.02);
    engine::SceneManager::LoadScene("First");
    // The load takes effect within this frame, which reads as time zero of the new scene. The
    // following frame is the first to add time.
    Step();
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0, 1e-6);
    Step();
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0 / 60, 1e-5);
}

}  // namespace
