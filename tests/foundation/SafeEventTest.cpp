/*
 * Checks an event that keeps each handler once, in the order of subscription, and tolerates
 * changes while it is being invoked. Handlers push tags into a shared list, so the order and
 * number of calls can be compared exactly. Several handlers add, remove, clear, throw or invoke
 * again from inside a call: removal takes effect at once, while an added handler waits for the
 * next walk. The larger tests compare the event with a simple list after long runs of changes.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Exception.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ZUV::SafeEvent;

class SafeEventTest : public zuv::test::FrameworkFixture {
protected:
    // A handler that records its tag; copies of it compare equal.
    engine::Action Recording(int tag) {
        return [this, tag] { calls.push_back(tag); };
    }
    std::vector<int> calls;
};

TEST_F(SafeEventTest, AddingTwiceKeepsOneEntryAndRemovingOnceLeavesNone) {
    SafeEvent<void()> event;
    const engine::Action a = Recording(1), b = Recording(2);
    event += a;
    event += b;
    // Adding a again neither doubles it nor moves it behind b, as the snapshot shows with a still
    // first.
    event += a;
    EXPECT_EQ(event.Count(), 2);
    const auto snapshot = event.CopyToList();
    event -= a;
    EXPECT_EQ(event.Count(), 1);
    EXPECT_EQ(snapshot.size(), 2u);  // snapshots do not follow later changes
    EXPECT_TRUE(snapshot[0] == a);
    event -= b;
    EXPECT_FALSE(event);
    EXPECT_TRUE(event.exists());  // an emptied event is still there
    event.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SafeEventTest, AbsentEventStaysAbsentForNoneAndForRemoval) {
    SafeEvent<void()> event;
    // Neither an empty handler nor a removal brings the event into being, and invoking it while
    // absent does nothing. Constructing it from nullptr below does create it, though it holds no
    // handlers.
    event += nullptr;
    EXPECT_FALSE(event.exists());
    event -= Recording(1);
    EXPECT_FALSE(event.exists());
    EXPECT_FALSE(event);
    event.Invoke();
    event.InvokeAndClear();

    const SafeEvent<void()> constructed(nullptr);
    EXPECT_TRUE(constructed.exists());
    EXPECT_FALSE(constructed);
}

TEST_F(SafeEventTest, ThrowingHandlerIsLoggedOnceAndDroppedWhileTheOthersRun) {
    SafeEvent<void(int)> event;
    std::vector<int> seen;
    event += engine::Delegate<void(int)>([&](int v) { seen.push_back(10 + v); });
    event += engine::Delegate<void(int)>([&](int v) {
        seen.push_back(20 + v);
        // The first call gives 11, 21 and 31: the throw does not stop the third handler. The
        // thrower is then dropped, so the second call gives only 12 and 32, and there is one log
        // entry.
        throw engine::ArgumentException("bad value");
    });
    event += engine::Delegate<void(int)>([&](int v) { seen.push_back(30 + v); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(seen, ElementsAre(11, 21, 31, 12, 32));
    EXPECT_EQ(event.Count(), 2);
    ASSERT_EQ(CountLog("SafeEvent"), 1);
    EXPECT_EQ(log().back().type, engine::LogType::Exception);
    EXPECT_EQ(log().back().message, "SafeEvent ArgumentException - bad value");
}

TEST_F(SafeEventTest, ThrowOfANonExceptionIsLoggedAsTargetInvocation) {
    SafeEvent<void()> event;
    event += engine::Action([] { throw 42; });
    event.InvokeAndClear();
    // Subscribed anew because InvokeAndClear has emptied the event. The two ways of invoking word
    // their log lines differently, and each line is expected once.
    event += engine::Action([] { throw 42; });
    event.Invoke();
    EXPECT_EQ(CountLog("SafeEvent TargetInvocationException: "), 1);
    EXPECT_EQ(CountLog("SafeEvent remove with TargetInvocationException: "), 1);
    EXPECT_FALSE(event);
}

TEST_F(SafeEventTest, HandlerRemovingItselfDuringInvokeLetsTheWalkGoOn) {
    SafeEvent<void()> event;
    // Declared before it is assigned, because the lambda captures the variable by reference in
    // order to remove itself. It must therefore outlive the calls.
    engine::Action self;
    self = [&] {
        calls.push_back(2);
        event -= self;
    };
    event += Recording(1);
    event += self;
    event += Recording(3);

    event.Invoke();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 1, 3));
}

TEST_F(SafeEventTest, HandlersRemovedOrAddedDuringInvokeWaitForTheNextOne) {
    SafeEvent<void()> event;
    const engine::Action later = Recording(3), added = Recording(4);
    event += engine::Action([&] {
        calls.push_back(1);
        // The entry for later is still ahead in this walk and must be skipped, while added joins
        // the list but is not reached. The first walk thus gives 1, the second 1 and 4.
        event -= later;
        event += added;
    });
    event += later;

    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1));
    calls.clear();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 4));
}

TEST_F(SafeEventTest, HandlerSubscribedDuringInvokeAndClearIsTheOnlyOneLeft) {
    SafeEvent<void()> event;
    const engine::Action added = Recording(9);
    event += Recording(1);
    event += engine::Action([&] {
        calls.push_back(2);
        event += added;
    });
    event += engine::Action([] { throw engine::Exception("kept going"); });
    event += Recording(3);

    // The event is emptied of what it held at the start, but a handler added during the walk
    // stays. The throw does not keep handler 3 from running.
    event.InvokeAndClear();
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
    EXPECT_EQ(CountLog("SafeEvent Exception - kept going"), 1);
    ASSERT_EQ(event.Count(), 1);
    EXPECT_TRUE(event.GetInvocationList()[0] == added);
}

TEST_F(SafeEventTest, NestedInvokeSeesRemovalsAndTheOuterWalkSkipsThem) {
    SafeEvent<void()> event;
    bool nested = false;
    const engine::Action last = Recording(3);
    event += engine::Action([&] {
        calls.push_back(1);
        // Ends the recursion after one nested walk.
        if (nested) return;
        nested = true;
        event.Invoke();
    });
    event += engine::Action([&] {
        calls.push_back(2);
        event -= last;
    });
    event += last;

    // The outer walk records 1 and starts the nested one, which records 1 and 2 and removes last.
    // The outer walk then records its own 2 and has to skip last, although it was listed when that
    // walk began.
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 1, 2, 2));
    EXPECT_EQ(event.Count(), 2);
    calls.clear();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(SafeEventTest, ClearDuringInvokeStopsTheWalkAndKeepsWhatIsAddedAfter) {
    SafeEvent<void()> event;
    const engine::Action added = Recording(9);
    event += engine::Action([&] {
        calls.push_back(1);
        // Clearing drops the running handler as well as handler 2, so this walk ends here. Only
        // the handler added afterwards is left, and it first runs on the next call.
        event.Clear();
        event += added;
    });
    event += Recording(2);

    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1));
    ASSERT_EQ(event.Count(), 1);
    EXPECT_TRUE(event.CopyToList()[0] == added);
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 9));
}

TEST_F(SafeEventTest, HandlerRemovingItselfThenThrowingIsDroppedOnce) {
    SafeEvent<void()> event;
    engine::Action self;
    self = [&] {
        // The entry is already gone when the throw is handled, so dropping the thrower must find
        // nothing more to remove and must leave handler 2 alone.
        event -= self;
        throw engine::Exception("after leaving");
    };
    event += self;
    event += Recording(2);

    event.Invoke();
    EXPECT_EQ(event.Count(), 1);
    EXPECT_EQ(CountLog("SafeEvent Exception - after leaving"), 1);
    event += self;  // listed again, after the other
    EXPECT_EQ(event.Count(), 2);
    EXPECT_TRUE(event.CopyToList()[1] == self);
}

TEST_F(SafeEventTest, HandlerRemovedAndAddedAgainDuringInvokeMovesToTheEnd) {
    SafeEvent<void()> event;
    const engine::Action moved = Recording(2);
    bool once = false;
    event += engine::Action([&] {
        calls.push_back(1);
        // The exchange returns the earlier value, so the swap of places happens in the first walk
        // only.
        if (std::exchange(once, true)) return;
        // The old entry is skipped and the new one counts as added during the walk, so the first
        // walk gives 1 and 3, and the next gives 1, 3 and 2.
        event -= moved;
        event += moved;
    });
    event += moved;
    event += Recording(3);

    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 3));
    calls.clear();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 3, 2));
}

TEST_F(SafeEventTest, ManyHandlersKeepTheirOrderThroughRemovalsAndReAdds) {
    SafeEvent<void()> event;
    std::vector<engine::Action> handlers;
    for (int tag = 0; tag < 300; ++tag) handlers.push_back(Recording(tag));
    for (const engine::Action& h : handlers) event += h;
    // Every handler but each third goes, then the first ten come back behind the rest.
    std::vector<int> expected;
    // Leaves the multiples of three. Of these, 0, 3, 6 and 9 are still listed but kept out of
    // expected, because the next loop moves them to the end.
    for (int tag = 0; tag < 300; ++tag)
        if (tag % 3 != 0) event -= handlers[tag];
        else if (tag >= 10) expected.push_back(tag);
    for (int tag = 0; tag < 10; ++tag) {
        // Without this removal, adding a listed handler would leave it in its old place at the
        // front.
        if (tag % 3 == 0) event -= handlers[tag];
        event += handlers[tag];
        event += handlers[tag];  // still once
        expected.push_back(tag);
    }
    EXPECT_EQ(event.Count(), static_cast<int>(expected.size()));
    event.Invoke();
    EXPECT_EQ(calls, expected);
    // Most of these handlers are no longer listed, and removing them again must change nothing.
    for (const engine::Action& h : handlers) event -= h;
    EXPECT_EQ(event.Count(), 0);
    calls.clear();
    event.Invoke();
    EXPECT_TRUE(calls.empty());
}

// Against a plain list that appends what it lacks and erases by value: removals at the front,
// at the back and anywhere, handlers coming back while their old entries wait for a sweep, and
// the list growing past its index's room meanwhile.
TEST_F(SafeEventTest, AddsAndRemovesInAnyOrderMatchAPlainList) {
    struct Case {
        const char* name;
        // Needs a size above zero, since the choices subtract one from it or divide by it. The
        // loop below therefore picks only when the model has entries.
        std::size_t (*pick)(std::size_t size, unsigned draw);  // which listed handler goes
    };
    const std::vector<Case> cases{
        {"front first", [](std::size_t, unsigned) { return std::size_t{0}; }},
        {"back first", [](std::size_t size, unsigned) { return size - 1; }},
        {"anywhere", [](std::size_t size, unsigned draw) { return draw % size; }}};
    std::vector<engine::Action> handlers;
    for (int tag = 0; tag < 400; ++tag) handlers.push_back(Recording(tag));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SafeEvent<void()> event;
        std::vector<int> model;
        unsigned seed = 12345;
        // A small fixed generator, so each run repeats the same steps. Unsigned overflow wraps by
        // definition, and the shift drops the low bits, which vary least in this kind of
        // generator.
        const auto draw = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        for (int step = 0; step < 3000; ++step) {
            const unsigned roll = draw();
            // Two rolls in five remove, so the list tends to grow and handlers often return.
            if (roll % 5 < 2 && !model.empty()) {
                const int tag = model[c.pick(model.size(), draw())];
                event -= handlers[tag];
                std::erase(model, tag);
            } else {
                // The first half uses 100 tags, which makes repeats and returns frequent; the
                // second half opens all 400 so that the list can outgrow its earlier size.
                const int tag = static_cast<int>(draw() % (step < 1500 ? 100 : 400));
                event += handlers[tag];
                if (std::find(model.begin(), model.end(), tag) == model.end()) model.push_back(tag);
            }
            // Invokes at steps 499, 999 and so on, so that many changes pile up between walks.
            if (step % 500 == 499) {
                calls.clear();
                event.Invoke();
                EXPECT_EQ(calls, model);
            }
        }
        EXPECT_EQ(event.Count(), static_cast<int>(model.size()));
        calls.clear();
        event.Invoke();
        EXPECT_EQ(calls, model);
        calls.clear();
    }
}

TEST_F(SafeEventTest, HandlerRemovedOutsideAWalkIsReleasedAtOnce) {
    SafeEvent<void()> event;
    const auto held = std::make_shared<int>(7);
    engine::Action first = [held] {};
    const engine::Action last = Recording(2);
    event += first;
    event += last;
    event -= first;
    // This variable owns a copy of the pointer through its capture, so it must be emptied before
    // the count can show what the event still holds.
    first = nullptr;
    EXPECT_EQ(held.use_count(), 1);  // the event kept no copy of the callable
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(2));
}

}  // namespace
