/*
 * Checks one-shot and repeating delayed calls: when they fire, which clock they follow, what a
 * scene change does to them and which arguments they refuse. SetUp boots the framework and runs a
 * frame, so that short delays have a frame time to be compared with. Most tests then schedule a
 * callback, advance to just before and just after its due time, and read a counter.
 */
#include <functional>
#include <string>

#include "engine/Exception.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::DelayedCallHandler;

class DelayedCallHandlerTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        Step();  // a frame time to compare delays with
    }
    engine::Action Counter() {
        return [this] { ++called; };
    }
    int called = 0;
};

TEST_F(DelayedCallHandlerTest, InvokeShorterThanAFrameRunsAtTheNextFrameWithoutAHandle) {
    // A delay shorter than a frame goes to the next-frame queue instead of a coroutine, so there
    // is no handle to stop it by.
    const auto handle = DelayedCallHandler::Invoke(this, Counter(), 0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(called, 0);
    Step();
    EXPECT_EQ(called, 1);
}

// Before the first frame there is no frame time yet; a zero delay still means the next frame.
class DelayedCallBeforeTheFirstFrame : public zuv::test::FrameworkFixture {};

TEST_F(DelayedCallBeforeTheFirstFrame, ZeroDelayGoesThroughTheQueue) {
    int called = 0;
    EXPECT_FALSE(DelayedCallHandler::Invoke(nullptr, [&] { ++called; }, 0));
    Step();
    EXPECT_EQ(called, 1);
}

TEST_F(DelayedCallHandlerTest, InvokeRunsOnceAfterScaledSeconds) {
    // This delay is longer than a frame, so a usable handle comes back.
    EXPECT_TRUE(DelayedCallHandler::Invoke(this, Counter(), 2));
    Advance(1.9);
    EXPECT_EQ(called, 0);
    Advance(0.2);
    EXPECT_EQ(called, 1);
    Advance(2);
    EXPECT_EQ(called, 1);
}

TEST_F(DelayedCallHandlerTest, BadArgumentsAreRefusedWithArgumentErrors) {
    // One refused call, with the label used in failure messages and the parameter name that the
    // exception must carry.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string param;
    };
    const Case cases[] = {
        {"Invoke without callback", [this] { DelayedCallHandler::Invoke(this, nullptr, 1); }, "callback"},
        {"InvokeRepeating without callback", [this] { DelayedCallHandler::InvokeRepeating(this, nullptr, 1); },
         "callback"},
        {"zero rate", [this] { DelayedCallHandler::InvokeRepeating(this, Counter(), 0); }, "repeat_rate"},
        {"negative rate", [this] { DelayedCallHandler::InvokeRepeating(this, Counter(), -1); }, "repeat_rate"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried.
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const engine::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), c.param) << c.what;
            // Both kinds are caught through their common base. A missing callback must be the null
            // variant, while a bad rate is told by its text, which says "cannot be zero" for -1 as
            // well.
            if (c.param == "callback") EXPECT_NE(dynamic_cast<const engine::ArgumentNullException*>(&e), nullptr);
            else EXPECT_NE(std::string(e.what()).find("cannot be zero"), std::string::npos) << c.what;
        }
    }
}

TEST_F(DelayedCallHandlerTest, InvokeRepeatingCallsEveryRateUntilStopped) {
    const auto handle = DelayedCallHandler::InvokeRepeating(this, Counter(), 0.5f);
    Advance(1.6);
    // The calls fall near 0.5, 1.0 and 1.5 s; there is none at time zero.
    EXPECT_EQ(called, 3);
    DelayedCallHandler::StopDelayedCall(handle);
    Advance(1);
    EXPECT_EQ(called, 3);
}

TEST_F(DelayedCallHandlerTest, SceneBoundCallIsDroppedWithItsSceneAndPersistentOneIsNot) {
    int persistent = 0;
    DelayedCallHandler::Invoke(this, Counter(), 1);
    DelayedCallHandler::DelayedCallScaled([&] { ++persistent; }, 1);
    engine::SceneManager::LoadScene("First");
    // Two seconds is well past both delays, so a count of 0 means that the call was dropped and
    // not merely late.
    Advance(2);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(persistent, 1);
}

TEST_F(DelayedCallHandlerTest, DelayedCallCountsRealTimeAndScaledCallGameTime) {
    int scaled = 0;
    // With game time stopped, the call that counts real time is the one that can come due.
    engine::Time::set_timeScale(0);
    DelayedCallHandler::DelayedCall(Counter(), 1);
    DelayedCallHandler::DelayedCallScaled([&] { ++scaled; }, 1);
    Advance(1.1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(scaled, 0);
    engine::Time::set_timeScale(1);
    // The scaled second starts to pass only now, although 1.1 s of real time has already gone by.
    Advance(1.1);
    EXPECT_EQ(scaled, 1);
}

}  // namespace
