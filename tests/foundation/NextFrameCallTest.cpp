/*
 * Checks the next-frame queue: order, exceptions, refused and one-time actions, merged saves and
 * use from other threads. Actions are queued through NextFrameCall or MainThreadDispatcher and run
 * when Step plays a frame, provided that the agent exists; it is made by an Add on the main
 * thread. Recording actions append a tag to the fixture's list, so the tests can compare what ran,
 * and in which order, after each frame.
 */
#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "engine/Exception.hpp"
#include "engine/Prefs.hpp"
#include "foundation/scheduling/MainThreadDispatcher.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ZUV::NextFrameCall;

class NextFrameCallTest : public zuv::test::FrameworkFixture {
protected:
    engine::Action Recording(int tag) {
        return [this, tag] { calls.push_back(tag); };
    }
    std::vector<int> calls;
};

TEST_F(NextFrameCallTest, ActionsRunInQueueOrderAtTheNextFrameAndLaterOnesWait) {
    NextFrameCall::Add(Recording(1));
    NextFrameCall::Add([this] {
        calls.push_back(2);
        // Queued while the queue is being run, so it has to wait for the following frame;
        // otherwise an action that adds itself again would never let the frame end.
        NextFrameCall::Add(Recording(4));
    });
    NextFrameCall::Add(Recording(3));
    ASSERT_NE(NextFrameCall::Instance(), nullptr);
    EXPECT_EQ(&NextFrameCall::Instance()->gameObject(), ZUV::ServiceContainer::container());
    EXPECT_TRUE(calls.empty());

    Step();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    Step();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 4));
}

TEST_F(NextFrameCallTest, ThrowingActionIsLoggedAndTheRestStillRun) {
    NextFrameCall::Add(Recording(1));
    NextFrameCall::Add([] { throw engine::Exception("broken action"); });
    NextFrameCall::Add(Recording(3));
    Step();
    EXPECT_THAT(calls, ElementsAre(1, 3));
    EXPECT_EQ(CountLog("NextFrameCall Exception - broken action"), 1);

    // The thrown int has no message to log, so a fixed text stands in for it.
    NextFrameCall::Add([] { throw 7; });  // not an exception: reported, and the queue goes on
    NextFrameCall::Add(Recording(5));
    Step();
    // One more action and frame show that the queue is still usable after the throw, not just that
    // the rest of that batch ran.
    NextFrameCall::Add(Recording(6));
    Step();
    EXPECT_THAT(calls, ElementsAre(1, 3, 5, 6));
    EXPECT_EQ(CountLog("NextFrameCall something that is not an exception was thrown"), 1);
}

TEST_F(NextFrameCallTest, NoneActionIsRefusedWithAnError) {
    NextFrameCall::Add(nullptr);
    NextFrameCall::AddOneTimeCall(nullptr);
    EXPECT_EQ(CountLog("NextFrameCall Please remove call to empty Action"), 2);
    // Refusal comes before the agent is made, so not even the container exists.
    EXPECT_EQ(ZUV::ServiceContainer::container(), nullptr);
    EXPECT_FALSE(NextFrameCall::Contains(nullptr));
}

TEST_F(NextFrameCallTest, OneTimeCallQueuesOnceWhileAddQueuesEveryTime) {
    // The same Action objects are passed again below, since a one-time call is recognised by
    // comparing actions. Two separate Recording(1) results are not what this test compares.
    const engine::Action once = Recording(1), twice = Recording(2);
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::Add(twice);
    NextFrameCall::Add(twice);
    EXPECT_TRUE(NextFrameCall::Contains(once));
    Step();
    EXPECT_THAT(calls, ElementsAre(1, 2, 2));
    // The action leaves the queue once it has run, so it could be queued again from here on.
    EXPECT_FALSE(NextFrameCall::Contains(once));
}

TEST_F(NextFrameCallTest, SavePrefsManyTimesSavesOnceOnTheNextFrame) {
    engine::Prefs::SetInt("k", 1);
    const int before = engine::Prefs::SaveCount();
    // Five requests in one frame merge into a single save, and the preferences are not written
    // until that frame comes.
    for (int i = 0; i < 5; ++i) NextFrameCall::SavePrefs();
    EXPECT_EQ(engine::Prefs::SaveCount(), before);
    Step();
    EXPECT_EQ(engine::Prefs::SaveCount(), before + 1);
    Step();
    EXPECT_EQ(engine::Prefs::SaveCount(), before + 1);
}

TEST_F(NextFrameCallTest, ConcurrentAddsLoseNothingAndRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 8, kPerThread = 500;
    const auto mainThread = std::this_thread::get_id();
    std::map<int, std::vector<int>> seen;
    int offMain = 0;
    NextFrameCall::Add([] {});  // the agent exists before the threads start
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                ZUV::MainThreadDispatcher::Enqueue([&, t, i] {
                    // These captured variables have no lock: the actions are meant to run on the
                    // main thread during Step, and offMain counts those that do not.
                    seen[t].push_back(i);
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                });
            // Lowered after the thread's last Enqueue, so once the count reaches 0 all the actions
            // have been queued.
            --running;
        });
    // Frames run while the threads add, so queue and run hand over under load.
    while (running > 0) Step();
    for (auto& thread : threads) thread.join();
    // Runs whatever was queued after the last frame of the loop had taken its batch.
    Step();
    EXPECT_EQ(offMain, 0);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads));
    // Order is promised within each thread; how the threads interleave is left open.
    for (const auto& [thread, order] : seen) {
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kPerThread)) << "thread " << thread;
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "thread " << thread;
    }
}

TEST_F(NextFrameCallTest, AddFromAnotherThreadWaitsForTheMainThreadToMakeTheAgent) {
    // Joined at once, so the action is certainly queued before the frame below.
    std::thread([this] { NextFrameCall::Add(Recording(1)); }).join();
    EXPECT_EQ(ZUV::ServiceContainer::container(), nullptr);  // no scene objects made off the main thread
    Step();
    EXPECT_TRUE(calls.empty());
    // This Add on the main thread makes the agent, and the next frame runs the waiting action
    // first and then this one.
    NextFrameCall::Add(Recording(2));
    Step();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

}  // namespace
