/*
 * Checks that a delegate can be compared, copied and called for each kind of callable it binds.
 * Small types with counters or recognisable text act as targets, so a call shows up as a changed
 * number or string. The later tests use inheritance to reach members through base pointers and
 * also make the call by hand from the thunk that a delegate hands out.
 */
#include "engine/Delegate.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Action;

// A free function has no target to count on, so its calls are counted here. The test expects
// exactly 1, which holds as long as no other test calls FreeA.
int freeCalls = 0;
void FreeA() { ++freeCalls; }
void FreeB() {}

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
};

TEST(Delegate, EqualityMeansSameFunctionOnSameTarget) {
    Counter a, b;
    EXPECT_EQ(Action(&FreeA), Action(&FreeA));
    EXPECT_NE(Action(&FreeA), Action(&FreeB));
    EXPECT_EQ(Action(&a, &Counter::Hit), Action(&a, &Counter::Hit));
    EXPECT_NE(Action(&a, &Counter::Hit), Action(&b, &Counter::Hit));
    EXPECT_NE(Action(&a, &Counter::Hit), Action(&a, &Counter::Other));
    EXPECT_NE(Action(&FreeA), Action());
    EXPECT_EQ(Action(), Action(nullptr));
}

TEST(Delegate, CopiesOfALambdaAreEqualTwoLambdasAreNot) {
    int calls = 0;
    // The lambda captures by reference, so calling the copy raises the same counter.
    const Action lambda([&] { ++calls; });
    const Action copy = lambda;
    EXPECT_EQ(copy, lambda);
    // Two lambda expressions have different types even when their text is the same, so these can't
    // be equal.
    EXPECT_NE(Action([&] { ++calls; }), Action([&] { ++calls; }));
    copy();
    EXPECT_EQ(calls, 1);
}

TEST(Delegate, CallsReachTheBoundFunction) {
    Counter a;
    Action{&a, &Counter::Hit}();
    Action{&FreeA}();
    engine::Delegate<int(int)> twice([](int x) { return 2 * x; });
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(twice(21), 42);
    EXPECT_FALSE(Action());
    EXPECT_EQ(Action(&a, &Counter::Hit).Target(), &a);
}

}  // namespace

namespace {

struct Named {
    virtual ~Named() = default;
    std::string name = "base";
    // Takes and returns a string by value, so the delegate has to pass class objects both ways.
    virtual std::string Describe(std::string prefix) { return prefix + name; }
    int Length(const std::string& text) const { return static_cast<int>(text.size() + name.size()); }
};
struct Counted {
    int count = 0;
    void Add(int n) { count += n; }
};
// Counted is the second base, so its part of a Both has a different address from the Named part. A
// delegate that lost this difference would add to the wrong memory.
struct Both : Named, Counted {
    Both() { name = "both"; }
    std::string Describe(std::string prefix) override { return prefix + "override " + name; }
};
struct Bumper {
    virtual ~Bumper() = default;
    int total = 0;
    virtual void Bump(int n) { total += n; }
};
int freeTotal = 0;
void FreeBump(int n) { freeTotal += n; }

}  // namespace

// Every way a member is reached: virtual (the override runs), through a second base (the
// instance is adjusted), const, a class result, arguments by value and by reference.
TEST(Delegate, MembersOfEveryShapeReachTheirInstance) {
    Both both;
    Named* asNamed = &both;
    // Binding through the base still calls the override, as its text in the result shows.
    const engine::Delegate<std::string(std::string)> describe(asNamed, &Named::Describe);
    EXPECT_EQ(describe("a "), "a override both");
    EXPECT_EQ(describe, decltype(describe)(asNamed, &Named::Describe));  // built apart, still equal
    EXPECT_EQ(decltype(describe)(describe)("b "), "b override both");
    const engine::Delegate<int(const std::string&)> length(static_cast<const Named*>(&both), &Named::Length);
    // Three letters of "abc" and four of "both" make 7; the literal becomes a temporary string
    // that lives until the call is over.
    EXPECT_EQ(length("abc"), 7);
    Counted* asCounted = &both;
    const engine::Delegate<void(int)> add(asCounted, &Counted::Add);
    add(2);
    add(3);
    EXPECT_EQ(both.count, 5);
    EXPECT_EQ(add, engine::Delegate<void(int)>(asCounted, &Counted::Add));
    EXPECT_EQ(add.Target(), asCounted);
}

// The thunk is the call itself, whether it goes straight to the function or through a stub.
TEST(Delegate, ThunkMakesTheDelegatesCall) {
    Both both;
    Bumper bumper;
    int lambdaTotal = 0;
    Counted* asCounted = &both;
    // Each case pairs a delegate with the number that its call must raise.
    const struct {
        const char* shape;
        engine::Delegate<void(int)> delegate;
        const int* total;
    } cases[] = {
        {"free", &FreeBump, &freeTotal},
        {"member of a second base", {asCounted, &Counted::Add}, &both.count},
        {"virtual member", {&bumper, &Bumper::Bump}, &bumper.total},
        {"callable", [&](int n) { lambdaTotal += n; }, &lambdaTotal},
    };
    for (const auto& c : cases) {
        // Only the difference is checked, so a total need not start at zero.
        const int before = *c.total;
        const auto thunk = c.delegate.GetThunk();
        // The target has to be passed along with the arguments, since the function pointer alone
        // doesn't know its instance.
        thunk.function(thunk.target, 4);
        EXPECT_EQ(*c.total, before + 4) << c.shape;
    }
    // An empty delegate has no function in its thunk, so code that calls thunks directly must test
    // for null first.
    EXPECT_EQ(Action().GetThunk().function, nullptr);
}
