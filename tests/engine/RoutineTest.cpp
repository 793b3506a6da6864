#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Coroutine;
using engine::SceneObject;
using ::testing::ElementsAre;

// Global because free coroutine functions and components local to a test all write to it; SetUp
// empties it for each test.
std::vector<std::string> trace;

struct Host : engine::Component {
    // One entry per frame while the host is enabled, so a missing "late" also shows that the
    // component was off.
    void LateUpdate() override { trace.push_back("late"); }
};

// Records the frame each step runs in, after waiting for `wait` each time.
Coroutine Ticker(std::string name, engine::Yield wait, int steps) {
    // With one-frame waits and two steps, a start in frame 1 records name1, name2 and "name end3":
    // the end is written on the resume after the last wait. The name is taken by value because the
    // coroutine outlives the caller's string.
    for (int i = 0; i < steps; ++i) {
        trace.push_back(name + std::to_string(engine::Time::frameCount()));
        co_yield wait;
    }
    trace.push_back(name + " end" + std::to_string(engine::Time::frameCount()));
}

// Coroutine bodies are free functions: a lambda's captures would die with the lambda.
Coroutine FixedProbe(bool& inFixed) {
    // The flag is held by reference across the wait, so the caller's variable must outlive the
    // routine.
    co_yield engine::WaitForFixedUpdate{};
    inFixed = engine::Time::inFixedTimeStep();
}

Coroutine Throwing() {
    // Waits first, so the exception is thrown during a later frame and not inside StartRoutine.
    co_yield {};
    throw std::runtime_error("broken step");
}

// A body that waits frame after frame and, when dropped, starts another routine on its owner:
// stopped, it frees its slot, and the new routine takes that slot while the old stack empties.
struct StartsWhenDropped : engine::IEnumerator {
    StartsWhenDropped(engine::Component* owner, engine::RoutineHandle& started) : owner(owner), started(started) {}
    ~StartsWhenDropped() override { started = owner->StartRoutine(Ticker("b", {}, 1).Share()); }
    bool MoveNext() override { return true; }
    engine::Yield Current() const override { return {}; }
    void Reset() override {}
    engine::Component* owner;
    engine::RoutineHandle& started;
};

class Routines : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        trace.clear();
        object = SceneObject::Create("Host");
        host = object->AddComponent<Host>();
        // Lets the new host go through its first frame; the second clear removes the "late" which
        // that frame leaves.
        Step();
        trace.clear();
    }
    // Counts the entries that begin with "name end", whatever frame number follows.
    static int Ended(const std::string& name) {
        return static_cast<int>(std::count_if(trace.begin(), trace.end(),
                                              [&](const std::string& t) { return t.rfind(name + " end", 0) == 0; }));
    }
    SceneObject* object = nullptr;
    Host* host = nullptr;
};

TEST_F(Routines, OneFrameWaitsRunTheFirstStepAtOnceThenOncePerFrame) {
    auto handle = host->StartRoutine(Ticker("a", {}, 2).Share());
    EXPECT_THAT(trace, ElementsAre("a1"));
    Step(3);
    // Frame 2 gives "a2" and "late", frame 3 "a end3" and "late", frame 4 only "late": one-frame
    // waits resume before the late update.
    EXPECT_THAT(trace, ElementsAre("a1", "a2", "late", "a end3", "late", "late"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroRealtimeOnesDoNot) {
    engine::Time::set_timeScale(0);
    host->StartRoutine(Ticker("s", engine::WaitForSeconds{0.5f}, 1).Share());
    host->StartRoutine(Ticker("r", engine::WaitForSecondsRealtime{0.5f}, 1).Share());
    Advance(1.0);
    EXPECT_EQ(Ended("r"), 1);
    EXPECT_EQ(Ended("s"), 0);
    engine::Time::set_timeScale(1);
    // 0.45 s is still short of 0.5 s, and the next 0.1 s makes 0.55 s. The second spent at time
    // scale zero must count for nothing, or "s" would have ended here.
    Advance(0.45);
    EXPECT_EQ(Ended("s"), 0);
    Advance(0.1);
    EXPECT_EQ(Ended("s"), 1);
}

TEST_F(Routines, EndOfFrameAndFixedStepWaitsResumeInTheirPhases) {
    host->StartRoutine(Ticker("e", engine::WaitForEndOfFrame{}, 1).Share());
    EXPECT_THAT(trace, ElementsAre("e1"));
    Step();
    EXPECT_THAT(trace, ElementsAre("e1", "late", "e end2")) << "after the late update of the next frame";
    trace.clear();
    bool inFixed = false;
    host->StartRoutine(FixedProbe(inFixed).Share());
    Step(2);
    EXPECT_TRUE(inFixed);
}

TEST_F(Routines, ConditionsOtherRoutinesAndNestedEnumerators) {
    bool open = false;
    host->StartRoutine(Ticker("u", engine::WaitUntil{[&] { return open; }}, 1).Share());
    host->StartRoutine(Ticker("w", engine::WaitWhile{[&] { return !open; }}, 1).Share());
    auto inner = host->StartRoutine(Ticker("i", {}, 2).Share());
    // "h" waits for the running routine "i" through its handle, while "p" yields an enumerator
    // that nobody has started.
    host->StartRoutine(Ticker("h", inner, 1).Share());
    host->StartRoutine(Ticker("p", Ticker("n", {}, 1).Share(), 1).Share());
    // "n1" follows "p1" at once: yielding an enumerator runs its first step within the same call.
    EXPECT_THAT(trace, ElementsAre("u1", "w1", "i1", "h1", "p1", "n1"));
    trace.clear();
    Step(3);
    // A waiting routine resumes in the same frame as the one it waits for ends: "p" right after
    // "n" in frame 2, "h" right after "i" in frame 3.
    EXPECT_THAT(trace, ElementsAre("i2", "n end2", "p end2", "late", "i end3", "h end3", "late", "late"));
    trace.clear();
    open = true;
    Step();
    EXPECT_THAT(trace, ElementsAre("u end5", "w end5", "late"));
}

TEST_F(Routines, LoadOperationWaitEndsAfterTheLoad) {
    auto load = engine::SceneManager::LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    host->StartRoutine(Ticker("l", load, 1).Share());
    Step();
    EXPECT_TRUE(load->isDone());
    // The load completes after the routines had their turn in frame 2, so the waiting one ends in
    // frame 3.
    EXPECT_THAT(trace, ElementsAre("l1", "late")) << "done in the last phase of frame 2";
    Step();
    EXPECT_THAT(trace, ElementsAre("l1", "late", "l end3", "late"));
}

TEST_F(Routines, FirstStepRunsInsideStart) {
    struct Starter : engine::Component {
        void Start() override {
            trace.push_back("start");
            StartRoutine(Ticker("s", {}, 1).Share());
            trace.push_back("after");
        }
    };
    object->AddComponent<Starter>();
    Step();
    // "s2" stands between "start" and "after", so StartRoutine runs the body up to its first wait
    // before it returns.
    EXPECT_THAT(trace, ElementsAre("start", "s2", "after", "late"));
}

TEST_F(Routines, StopByHandleAndByEnumerator) {
    auto byHandle = host->StartRoutine(Ticker("a", {}, 5).Share());
    // A shared enumerator is kept here so that the same body can later name the routine to stop.
    auto body = Ticker("b", {}, 5).Share();
    host->StartRoutine(body);
    host->StopRoutine(byHandle);
    host->StopRoutine(body);
    EXPECT_FALSE(byHandle.IsRunning());
    Step(2);
    EXPECT_THAT(trace, ElementsAre("a1", "b1", "late", "late"));
}

TEST_F(Routines, EndWithTheirObjectButNotWhenOnlyTheComponentIsDisabled) {
    auto handle = host->StartRoutine(Ticker("a", {}, 100).Share());
    host->set_enabled(false);
    Step();
    EXPECT_TRUE(handle.IsRunning());
    // The routine ticked in frame 2 although the disabled host had no late update.
    EXPECT_THAT(trace, ElementsAre("a1", "a2"));
    // Deactivation ends the routine immediately, with no frame in between. The object has to be
    // active again before the next start.
    object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    object->SetActive(true);
    handle = host->StartRoutine(Ticker("b", {}, 100).Share());
    SceneObject::Destroy(object);
    // The handle is asked after its owner was destroyed and must still answer.
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, InactiveObjectCannotStartAndThrowingRoutineIsLoggedAndEnded) {
    auto handle = host->StartRoutine(Throwing().Share());
    // The second frame shows that the failed routine is not resumed and logged again.
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(CountLog("runtime_error: broken step"), 1);
    object->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Ticker("x", {}, 1).Share()));
    EXPECT_EQ(CountLog("inactive"), 1);
}

// Stopping many routines at once must reach every one of them, whoever asks.
TEST_F(Routines, SwitchingOffOrStoppingAllEndsEveryRoutineOfTheOwner) {
    std::vector<engine::RoutineHandle> handles;
    // Several neighbours are needed: a loop that removes entries while walking the list could skip
    // every other one.
    for (const char* name : {"a", "b", "c", "d"}) handles.push_back(host->StartRoutine(Ticker(name, {}, 100).Share()));
    host->StopAllRoutines();
    for (const auto& h : handles) EXPECT_FALSE(h.IsRunning());

    struct SwitchOff : engine::Component {
        // Switches the owner off from within a frame's update, not between frames as a test
        // normally would.
        void Update() override { gameObject().SetActive(false); }
    };
    handles.clear();
    for (const char* name : {"e", "f", "g"}) handles.push_back(host->StartRoutine(Ticker(name, {}, 100).Share()));
    object->AddComponent<SwitchOff>();
    Step(3);
    for (const auto& h : handles) EXPECT_FALSE(h.IsRunning());
}

// A wait condition may itself start routines; the waiting routine is not disturbed.
TEST_F(Routines, ConditionThatStartsRoutinesKeepsWaitingSafely) {
    int started = 0;
    auto waiting = host->StartRoutine(Ticker("w", engine::WaitUntil{[&] {
                                                      // Three checks start 192 routines. A container that
                                                      // moves its elements as it grows would thus move the
                                                      // waiting routine during its own check.
                                                      for (int i = 0; i < 64; ++i)
                                                          host->StartRoutine(Ticker("n", {}, 1).Share());
                                                      return ++started == 3;
                                                  }},
                                                  1)
                                               .Share());
    // One frame more than the three checks need, so a check made after the condition held would
    // raise the count to 4.
    Step(4);
    EXPECT_EQ(started, 3);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(Ended("w"), 1);
}

}  // namespace

namespace {

// The wait is built inside the yield expression from a lambda too big for std::function's
// own buffer: g++ 12 freed such a wait twice when it was an aggregate.
Coroutine WaitOnBigCapture(const bool& open, const std::string& label) {
    const int floor = 1, ceiling = 2;
    co_yield engine::WaitUntil{[&open, &floor, &ceiling] { return open && floor < ceiling; }};
    trace.push_back(label);
}

// Frames of a quarter second from the first on: every clock value is exact, so a wait can end
// exactly on a frame.
class QuarterSecondFrames : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clock().set_step(0.25);
        host = SceneObject::Create("Host")->AddComponent<Host>();
        Step();
        trace.clear();
    }
    Host* host = nullptr;
};

// A timed wait is over in the first frame whose clock has reached its end, not a frame later.
TEST_F(QuarterSecondFrames, ATimedWaitResumesInTheFrameItsEndIsReached) {
    struct Case {
        engine::Yield wait;
        int frames;
    };
    const Case cases[] = {{engine::WaitForSeconds{0.25f}, 1},        {engine::WaitForSeconds{0.5f}, 2},
                          {engine::WaitForSeconds{0.3f}, 2},         {engine::WaitForSecondsRealtime{0.25f}, 1},
                          {engine::WaitForSecondsRealtime{1.0f}, 4}, {engine::WaitForSecondsRealtime{0.3f}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        trace.clear();
        const int end = engine::Time::frameCount() + c.frames;
        host->StartRoutine(Ticker("w", c.wait, 1).Share());
        Step(c.frames + 1);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "w end" + std::to_string(end)), 1);
    }
}

// Waits of every kind that end in the same frame resume in the order their routines began.
TEST_F(Routines, WaitsOfEveryKindEndingTogetherResumeInStartOrder) {
    bool open = false;
    const std::string label = "condition";
    host->StartRoutine(WaitOnBigCapture(open, label).Share());
    host->StartRoutine(Ticker("s", engine::WaitForSeconds{0.06f}, 1).Share());
    host->StartRoutine(Ticker("f", {}, 4).Share());
    host->StartRoutine(Ticker("r", engine::WaitForSecondsRealtime{0.06f}, 1).Share());
    host->StartRoutine(Ticker("w", engine::WaitWhile{[&] { return !open; }}, 1).Share());
    Step(3);
    trace.clear();
    open = true;
    Step();
    EXPECT_THAT(trace, ElementsAre("condition", "s end5", "f end5", "r end5",
                                   "w end5", "late"));
}

// Waits one frame, starts another routine, waits for the end of the frame, then one more frame.
Coroutine Spawner(Host* host) {
    co_yield {};
    trace.push_back("spawn" + std::to_string(engine::Time::frameCount()));
    host->StartRoutine(Ticker("c", {}, 2).Share());
    co_yield engine::WaitForEndOfFrame{};
    trace.push_back("spawner eof" + std::to_string(engine::Time::frameCount()));
    co_yield {};
    trace.push_back("spawner end" + std::to_string(engine::Time::frameCount()));
}

// A routine started by another's step waits for the next walk, then keeps its start order
// among routines that changed what they wait for.
TEST_F(Routines, RoutinesStartedDuringAWalkJoinItInStartOrderNextFrame) {
    host->StartRoutine(Ticker("a", engine::WaitForSeconds{0.01f}, 2).Share());
    host->StartRoutine(Spawner(host).Share());
    host->StartRoutine(Ticker("b", {}, 3).Share());
    trace.clear();
    Step(3);
    EXPECT_THAT(trace, ElementsAre("a2", "spawn2", "c2", "b2", "late", "spawner eof2",  //
                                   "a end3", "spawner end3", "b3", "c3", "late",           //
                                   "b end4", "c end4", "late"));
}

// Each component's routines are its own: stopping or destroying one owner leaves the others'
// running in their order, and a body stopped by enumerator is stopped for its owner only.
TEST_F(Routines, StoppingOneOwnersRoutinesLeavesTheOthers) {
    auto* other = SceneObject::Create("Other")->AddComponent<Host>();
    auto* third = SceneObject::Create("Third")->AddComponent<Host>();
    const auto shared = Ticker("s", {}, 100).Share();
    std::vector<engine::RoutineHandle> mine, theirs;
    for (const char* name : {"a", "b"}) {
        mine.push_back(host->StartRoutine(Ticker(std::string(name) + "1", {}, 100).Share()));
        theirs.push_back(other->StartRoutine(Ticker(std::string(name) + "2", {}, 100).Share()));
        third->StartRoutine(Ticker(std::string(name) + "3", {}, 100).Share());
    }
    other->StartRoutine(shared);
    host->StopRoutine(shared);  // not the host's: keeps running
    host->StopAllRoutines();
    SceneObject::Destroy(&third->gameObject());
    trace.clear();
    Step();
    for (const auto& h : mine) EXPECT_FALSE(h.IsRunning());
    for (const auto& h : theirs) EXPECT_TRUE(h.IsRunning());
    EXPECT_THAT(trace, ElementsAre("a22", "a32", "b22", "b32", "s2", "late", "late", "late")) << "destroyed at the end";
    trace.clear();
    Step();
    EXPECT_THAT(trace, ElementsAre("a23", "b23", "s3", "late", "late"));
}

}  // namespace

namespace {

// Waits one frame at a time with `co_yield {}`, and runs `act` in step `actAt`.
Coroutine Frames(std::string name, int steps, int actAt, std::function<void()> act) {
    for (int i = 0; i < steps; ++i) {
        trace.push_back(name + std::to_string(engine::Time::frameCount()));
        if (i == actAt) act();
        co_yield {};
    }
    trace.push_back(name + " end" + std::to_string(engine::Time::frameCount()));
}

// One frame twice, then the end of the frame, then a nested body run to its end.
Coroutine Mixed(std::string name) {
    for (int i = 0; i < 2; ++i) {
        trace.push_back(name + std::to_string(engine::Time::frameCount()));
        co_yield {};
    }
    trace.push_back(name + std::to_string(engine::Time::frameCount()));
    co_yield engine::WaitForEndOfFrame{};
    trace.push_back(name + " eof" + std::to_string(engine::Time::frameCount()));
    co_yield Frames("n", 1, -1, {}).Share();
    trace.push_back(name + " end" + std::to_string(engine::Time::frameCount()));
}

// Routines waiting one frame again and again are resumed on the walk's quick path; what a
// step does there (stop itself or others before and after it in the walk, start one, throw,
// wait for something else) keeps the same rules as anywhere.
TEST_F(Routines, OneFrameStepsThatStopStartThrowOrWaitOtherwise) {
    engine::RoutineHandle a, b, d;
    a = host->StartRoutine(Frames("a", 100, -1, {}).Share());
    b = host->StartRoutine(Frames("b", 100, 2, [&] {
                               host->StopRoutine(b);
                               host->StopRoutine(a);
                               host->StopRoutine(d);
                               host->StartRoutine(Frames("e", 2, -1, {}).Share());
                           }).Share());
    const auto c =
        host->StartRoutine(Frames("c", 100, 3, [] { throw std::runtime_error("broken quick step"); }).Share());
    d = host->StartRoutine(Frames("d", 100, -1, {}).Share());
    const auto m = host->StartRoutine(Mixed("m").Share());
    trace.clear();
    Step(4);
    EXPECT_THAT(trace, ElementsAre("a2", "b2", "c2", "d2", "m2", "late",                  //
                                   "a3", "b3", "e3", "c3", "m3", "late", "m eof3", "n3",  //
                                   "c4", "n end4", "m end4", "e4", "late",                //
                                   "e end5", "late"));
    for (const auto& h : {a, b, c, d, m}) EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(CountLog("runtime_error: broken quick step"), 1);
    EXPECT_EQ(engine::World::Get().routines().runningCount(), 0u);
}

TEST_F(Routines, ARoutineStartedWhileItsSlotIsFreedKeepsItsBodyAndSlotsStayReusable) {
    engine::RoutineHandle started;
    const auto first = host->StartRoutine(std::make_shared<StartsWhenDropped>(host, started));
    host->StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    ASSERT_TRUE(started.IsRunning());
    EXPECT_EQ(started.index(), first.index()) << "the freed slot is taken again";
    Step(2);
    EXPECT_FALSE(started.IsRunning());
    auto nested = [] { return engine::Yield(Ticker("n", {}, 1).Share()); };
    const auto outer = host->StartRoutine(Ticker("o", nested(), 1).Share());
    EXPECT_EQ(outer.index(), first.index());
    Step(3);
    EXPECT_THAT(trace,
                ElementsAre("b1", "b end2", "late", "late", "o3", "n3", "n end4", "o end4", "late", "late", "late"));
    EXPECT_EQ(engine::World::Get().routines().runningCount(), 0u);
}

}  // namespace
