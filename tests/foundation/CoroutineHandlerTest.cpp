/*
 * Runs coroutines through CoroutineHandler on its two runners, one that lives on the shared
 * service container and one that belongs to the active scene, and checks how they start, stop,
 * wait and complete. Counting supplies a routine whose counter shows how many steps it took, and
 * Counter supplies a callback that raises the total in the fixture. The tests move whole frames
 * with Step and seconds with Advance, then compare those counters with the steps or calls
 * expected.
 */
#include <memory>

#include "engine/Exception.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/CoroutineExtensions.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::SceneObject;
using ZUV::CoroutineHandler;

// Counts its steps, one per frame, for `steps` steps (endless when negative).
engine::Coroutine Counting(int& count, int steps = -1) {
    // The counter is held by reference across each suspension, so it must outlive the routine. It
    // is raised before the yield, so the first step shows as soon as the routine starts.
    for (int i = 0; steps < 0 || i < steps; ++i) {
        ++count;
        co_yield {};
    }
}

class CoroutineHandlerTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }
    // The load is followed by a frame, so the new scene is active on return and a persistent
    // routine has taken one more step.
    void ChangeScene(const char* name) {
        engine::SceneManager::LoadScene(name);
        Step();
    }
    engine::Action Counter() {
        return [this] { ++called; };
    }
    int called = 0;
};

TEST_F(CoroutineHandlerTest, PersistentRoutineStartsInsideTheCallAndSurvivesSceneChanges) {
    int steps = 0;
    const auto handle = CoroutineHandler::Start(Counting(steps).Share());
    EXPECT_EQ(steps, 1);
    ASSERT_NE(CoroutineHandler::Instance(), nullptr);
    EXPECT_EQ(&CoroutineHandler::Instance()->gameObject(), ZUV::ServiceContainer::container());
    ChangeScene("First");
    Step(2);
    // One step came from Start, one from the frame in ChangeScene and two from Step(2).
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(CoroutineHandlerTest, SceneBoundRoutineEndsWithItsSceneAndTheNextSceneGetsItsOwnRunner) {
    int steps = 0;
    const auto handle = CoroutineHandler::StartOnScene(Counting(steps).Share());
    SceneObject* runner = SceneObject::Find("CoroutineOnScene");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->scene(), engine::SceneManager::GetActiveScene());
    ChangeScene("First");
    // The count is read after the change, so the test does not depend on whether the old routine
    // still got a step during that frame.
    const int atUnload = steps;
    Step(2);
    EXPECT_EQ(steps, atUnload);
    EXPECT_FALSE(handle.IsRunning());

    // The first runner went away with its scene, so this start has to make a new one in "First"
    // instead of reusing it.
    CoroutineHandler::StartOnScene(Counting(steps).Share());
    runner = SceneObject::Find("CoroutineOnScene");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->scene().name(), "First");
}

TEST_F(CoroutineHandlerTest, StopEndsARoutineOnEitherRunnerByHandleOrBody) {
    for (bool onScene : {false, true})
        for (bool byHandle : {false, true}) {
            int steps = 0;
            // The shared body is kept, because it is one of the two keys by which Stop can find
            // the routine.
            auto body = Counting(steps).Share();
            const auto handle = CoroutineHandler::Start(body, onScene);
            if (byHandle) CoroutineHandler::Stop(handle);
            else CoroutineHandler::Stop(body);
            Step(2);
            EXPECT_EQ(steps, 1) << "on scene " << onScene << ", by handle " << byHandle;
        }
    // An empty handle and a null body are accepted and must not throw.
    CoroutineHandler::Stop(engine::RoutineHandle{});
    CoroutineHandler::Stop(std::shared_ptr<engine::IEnumerator>{});
}

TEST_F(CoroutineHandlerTest, StopAllOnSceneLeavesThePersistentRoutines) {
    int persistent = 0, bound = 0;
    CoroutineHandler::Start(Counting(persistent).Share());
    CoroutineHandler::StartOnScene(Counting(bound).Share());
    CoroutineHandler::StopAllOnScene();
    Step(2);
    // One step at the start plus two frames makes 3, while the scene routine keeps the single step
    // from its start.
    EXPECT_EQ(persistent, 3);
    EXPECT_EQ(bound, 1);
}

TEST_F(CoroutineHandlerTest, WaitCallsBackAfterItsInstructionOnceOrRepeatedly) {
    CoroutineHandler::Start(engine::WaitForSeconds{1}, Counter());
    Advance(0.9);
    EXPECT_EQ(called, 0);
    Advance(0.2);
    EXPECT_EQ(called, 1);
    Advance(2);
    EXPECT_EQ(called, 1);

    called = 0;
    // The last two arguments choose the scene runner and repetition. In 1.6 s a 0.5 s wait ends
    // near 0.5, 1.0 and 1.5, and the spare 0.1 s absorbs frame rounding.
    const auto handle = CoroutineHandler::Start(engine::WaitForSeconds{0.5f}, Counter(), false, true);
    Advance(1.6);
    EXPECT_EQ(called, 3);
    CoroutineHandler::Stop(handle);
    Advance(1);
    EXPECT_EQ(called, 3);
}

TEST_F(CoroutineHandlerTest, ThrowingCallbackIsLoggedAndARepeatingWaitGoesOn) {
    CoroutineHandler::Start(engine::WaitForSeconds{0.5f}, engine::Action([this] {
                                ++called;
                                throw engine::Exception("callback failed");
                            }),
                            true, true);
    Advance(1.1);
    // The second call proves that the first exception did not end the loop, and each throw is
    // logged separately.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(CountLog("CoroutineHandler Exception - callback failed"), 2);
}

TEST_F(CoroutineHandlerTest, RealtimeWaitRunsWhileGameTimeIsStopped) {
    engine::Time::set_timeScale(0);
    // The two waits differ in their last argument, which selects real time. They share one
    // counter, so a total of 1 means that the game-time wait stays blocked while the time scale is
    // 0.
    CoroutineHandler::Start(std::make_shared<CoroutineHandler::Wait>(1.0f, Counter(), false, true));
    CoroutineHandler::Start(std::make_shared<CoroutineHandler::Wait>(1.0f, Counter(), false, false));
    Advance(0.9);
    EXPECT_EQ(called, 0);
    Advance(0.2);
    EXPECT_EQ(called, 1);
    Advance(2);
    EXPECT_EQ(called, 1);
}

TEST_F(CoroutineHandlerTest, RepeatingWaitOnANestedBodyResetsItEachTime) {
    // One WaitRealtime object serves all three rounds, so it has to be rewound after each; left
    // finished, it could not time the next 0.5 s.
    auto realtime = std::make_shared<CoroutineHandler::WaitRealtime>(0.5f);
    CoroutineHandler::Start(std::make_shared<CoroutineHandler::Wait>(realtime, Counter(), true));
    Advance(1.6);
    EXPECT_EQ(called, 3);
}

TEST_F(CoroutineHandlerTest, OnCompleteFollowsTheRoutineAndKillStopsIt) {
    int steps = 0;
    const auto shortOne = CoroutineHandler::Start(Counting(steps, 3).Share());
    ZUV::CoroutineExtensions::OnComplete(shortOne, Counter());
    // The first of the three steps ran inside Start and these frames run the other two. The
    // routine is then still suspended at its last yield, and it takes a further frame to end.
    Step(2);
    EXPECT_EQ(called, 0);
    Step(3);
    EXPECT_EQ(called, 1);

    const auto endless = CoroutineHandler::Start(Counting(steps).Share());
    ZUV::CoroutineExtensions::OnComplete(endless, Counter());
    // Killing the routine also counts as completion, so the callback raises the total from 1 to 2.
    ZUV::CoroutineExtensions::Kill(endless);
    Step(3);
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(endless.IsRunning());
}

}  // namespace
