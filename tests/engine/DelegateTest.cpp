/*
 * Pins down when two delegates are equal and that calling one reaches what it was bound to. Free
 * functions, member functions with a target, and lambdas are each wrapped; counters show which
 * calls arrived.
 */
#include "engine/Delegate.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Action;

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
    // Default construction and nullptr both give the empty delegate, which also tests as false.
    EXPECT_EQ(Action(), Action(nullptr));
}

// Lambdas have no equality of their own, so identity comes from the wrapped delegate: a copy
// equals its source, while two separately wrapped lambdas with the same body differ.
TEST(Delegate, CopiesOfALambdaAreEqualTwoLambdasAreNot) {
    int calls = 0;
    const Action lambda([&] { ++calls; });
    const Action copy = lambda;
    EXPECT_EQ(copy, lambda);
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
