/*
 * Drives DoSmoothInstruction through the coroutine handler and checks the values it reports on the
 * way from start to target, with loops, reversal, unscaled time and vectors. The Smooth helper
 * builds a float run that appends each reported value to a list and counts completions in the
 * fixture. Tests set options on the instruction before starting it, advance the clock, and then
 * compare the last value, the whole list or the completion count with constant-speed motion.
 */
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Time.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/scheduling/DoSmoothInstruction.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ZUV::DoSmoothInstruction;

// A run ends once it is within this distance of its target.
constexpr float kArrived = 1e-5f;

class DoSmoothInstructionTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Step();  // a frame time for the first step
    }
    std::shared_ptr<DoSmoothInstruction> Smooth(float from, float to, float duration) {
        // The callbacks capture the fixture, so a run must not be stepped after its test has
        // ended.
        auto smooth = std::make_shared<DoSmoothInstruction>(from, to, duration,
                                                            engine::Delegate<void(float)>([this](float v) {
                                                                values.push_back(v);
                                                            }));
        smooth->OnComplete([this] { ++completed; });
        return smooth;
    }
    // The float runs stay between 0 and 10, so -1 cannot be mistaken for a reported value.
    float last() const { return values.empty() ? -1.0f : values.back(); }
    std::vector<float> values;
    int completed = 0;
};

TEST_F(DoSmoothInstructionTest, RisesAtConstantSpeedAndCompletesAtTheTarget) {
    ZUV::CoroutineHandler::Start(Smooth(0, 10, 2));
    Advance(1);
    // Ten units in 2 s is 5 per second, so the value is near 5 after 1 s. The tolerance covers
    // time that is cut into frames.
    EXPECT_THAT(last(), FloatNear(5, 0.2f));
    EXPECT_EQ(completed, 0);
    Advance(1.1);
    EXPECT_THAT(last(), FloatNear(10, kArrived));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(DoSmoothInstructionTest, YoyoLoopTurnsBackThenCompletes) {
    auto smooth = Smooth(0, 10, 2);
    // Two loops with yoyo are one run up and one run back, 4 s in all. At 2.1 s the value has
    // started down from 10 at 5 per second, and at 4.2 s it is back at 0.
    smooth->SetLoop(2, true);
    ZUV::CoroutineHandler::Start(smooth);
    Advance(2.1);
    EXPECT_THAT(last(), FloatNear(9.8f, 0.5f));  // already on its way back
    // The turning point itself must be reported, not just values close to it.
    EXPECT_THAT(*std::max_element(values.begin(), values.end()), FloatNear(10, kArrived));
    EXPECT_EQ(completed, 0);
    Advance(2.1);
    EXPECT_THAT(last(), FloatNear(0, kArrived));
    EXPECT_EQ(completed, 1);
}

TEST_F(DoSmoothInstructionTest, EndlessLoopJumpsBackToTheStartAndNeverCompletes) {
    auto smooth = Smooth(0, 10, 2);
    // Without arguments the loop has no end, so completion must never be signalled.
    smooth->SetLoop();
    ZUV::CoroutineHandler::Start(smooth);
    Advance(2.5);
    // Half a second into the second run, at 5 per second, gives 2.5 again.
    EXPECT_THAT(last(), FloatNear(2.5f, 0.3f));
    Advance(4);
    EXPECT_EQ(completed, 0);
    // In 6.5 s the runs end near 2, 4 and 6 s, so the target is reported three times.
    EXPECT_EQ(std::count_if(values.begin(), values.end(), [](float v) { return v > 10 - kArrived; }), 3);
}

TEST_F(DoSmoothInstructionTest, NoDistanceOrNoDurationTellsTheTargetOnceAndCompletesAtOnce) {
    // The first case has no distance and the second no duration. Nothing is advanced after Start,
    // so the single value and the completion must both come from inside that call.
    for (auto [from, to, duration] : {std::tuple{5.0f, 5.0f, 1.0f}, std::tuple{0.0f, 10.0f, 0.0f}}) {
        values.clear();
        completed = 0;
        ZUV::CoroutineHandler::Start(Smooth(from, to, duration));
        EXPECT_THAT(values, ElementsAre(to));
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(DoSmoothInstructionTest, FromRunsBackAndUnscaledTimeMovesWhileGameTimeIsStopped) {
    auto smooth = Smooth(0, 10, 1);
    // From turns the run round, so it goes from 10 down to 0. Unscaled time keeps it moving when
    // the time scale is set to 0 below.
    smooth->From().SetUnscaleTime(true);
    engine::Time::set_timeScale(0);
    ZUV::CoroutineHandler::Start(smooth);
    Advance(0.5);
    EXPECT_THAT(last(), FloatNear(5, 0.3f));
    Advance(0.6);
    EXPECT_THAT(last(), FloatNear(0, kArrived));
    EXPECT_EQ(completed, 1);
}

TEST_F(DoSmoothInstructionTest, VectorFormMovesAlongTheStraightLine) {
    std::vector<glm::vec3> points;
    const glm::vec3 target(3, 4, 0);
    ZUV::CoroutineHandler::Start(std::make_shared<DoSmoothInstruction>(
        glm::vec3(0), target, 1.0f, engine::Delegate<void(glm::vec3)>([&](glm::vec3 p) { points.push_back(p); })));
    Advance(0.5);
    ASSERT_FALSE(points.empty());
    // The target (3, 4, 0) is 5 away, so half of the 1 s run covers 2.5.
    EXPECT_THAT(glm::length(points.back()), FloatNear(2.5f, 0.2f));
    // The cross product of two vectors on the same line through the origin is zero, so this
    // catches any sideways drift.
    EXPECT_THAT(glm::length(glm::cross(points.back(), target)), FloatNear(0, 1e-4f));
    Advance(0.6);
    EXPECT_THAT(glm::distance(points.back(), target), FloatNear(0, kArrived));
}

}  // namespace
