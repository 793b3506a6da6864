/*
 * Checks the store that keeps one state object per type: it is made on first use, shared by later
 * calls and dropped by a reset, so that the next use starts from the initial value. The first
 * tests call ResetAll() themselves; the ones with an engine go through World::Shutdown(), which
 * resets the same states. The plain counters here live outside the store, so a reset does not
 * clear them and the tests compare with the value read beforehand.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ClassState.hpp"
#include "engine/Delegate.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::ClassState;

// The default 7 is what a reset must bring back. The handlers show whether a reset also destroys
// what the state holds.
struct Counters {
    int value = 7;
    std::vector<engine::Action> handlers;
};

int inits = 0;
struct Loaded {
    std::string source;
};
// The initialiser runs only when no Loaded exists, and the text carries the number of that run, so
// a second making is visible in the value.
Loaded& LoadedState() {
    return ClassState::Of<Loaded>([] {
        ++inits;
        return Loaded{"read " + std::to_string(inits)};
    });
}

int inPlaceResets = 0;

TEST(ClassState, ResetGoesBackToTheInitialValueAndReleasesHeldHandlers) {
    auto target = std::make_shared<int>(1);
    std::weak_ptr<int> watched = target;
    ClassState::Of<Counters>().value = 12;
    ClassState::Of<Counters>().handlers.push_back([target] { ++*target; });
    // From here the handler's capture is the only owner, so the weak pointer expires only when the
    // handler itself is destroyed.
    target.reset();
    EXPECT_EQ(&ClassState::Of<Counters>(), &ClassState::Of<Counters>()) << "one state per class";
    EXPECT_EQ(ClassState::Of<Counters>().value, 12);
    ASSERT_FALSE(watched.expired()) << "the handler holds what it captured";

    ClassState::ResetAll();
    EXPECT_EQ(ClassState::Of<Counters>().value, 7);
    EXPECT_TRUE(ClassState::Of<Counters>().handlers.empty());
    EXPECT_TRUE(watched.expired()) << "a reset drops the handler and what it captured";
}

TEST(ClassState, AnInitialiserRunsAgainOnTheFirstUseAfterAReset) {
    // Clears any state left from earlier use, otherwise the initialiser would not run on the first
    // call below.
    ClassState::ResetAll();
    const int before = inits;
    EXPECT_EQ(LoadedState().source, "read " + std::to_string(before + 1));
    LoadedState().source = "changed";
    EXPECT_EQ(inits, before + 1) << "made once until reset";
    ClassState::ResetAll();
    EXPECT_EQ(inits, before + 1) << "made again only when used";
    EXPECT_EQ(LoadedState().source, "read " + std::to_string(before + 2));
}

TEST(ClassState, ARegisteredResetRunsOnEveryReset) {
    // Static, so the reset is registered once per process. Registering it again on a repeated run
    // would add more than one to the counter at each reset.
    static const bool registered = ClassState::Register([] { ++inPlaceResets; });
    ASSERT_TRUE(registered);
    const int before = inPlaceResets;
    ClassState::ResetAll();
    ClassState::ResetAll();
    EXPECT_EQ(inPlaceResets, before + 2);
}

class ClassStateWorld : public zuv::test::EngineFixture {};

TEST_F(ClassStateWorld, ShuttingTheEngineDownResetsEveryClassState) {
    ClassState::Of<Counters>().value = 3;
    engine::World::Shutdown();
    EXPECT_EQ(ClassState::Of<Counters>().value, 7);
    // Puts up a new world in place of the one shut down above, so the test does not end without
    // one.
    engine::World::Create({contentDir().string(), nullptr});
}

// Freed slots are taken lowest first, so a fresh engine numbers its objects as a fresh process
// does and anything ordered by object id (trigger contacts) plays the same.
TEST_F(ClassStateWorld, AFreshEngineNumbersItsObjectsLikeTheFirst) {
    auto indices = [] {
        std::vector<std::uint32_t> found;
        for (const char* name : {"A", "B", "C"}) found.push_back(engine::SceneObject::Create(name)->id().index);
        return found;
    };
    // The first engine frees its objects out of creation order.
    std::vector<engine::SceneObject*> made;
    for (const char* name : {"W", "X", "Y", "Z"}) made.push_back(engine::SceneObject::Create(name));
    // Frees Y, W, Z and X in that order, with a step after each. Handing out the last freed slot
    // first would then start with X's and break the rising order checked below.
    for (int i : {2, 0, 3, 1}) {
        engine::SceneObject::Destroy(made[i]);
        Step();
    }
    engine::World::Shutdown();
    engine::World::Create({contentDir().string(), nullptr});
    const auto first = indices();
    engine::World::Shutdown();
    engine::World::Create({contentDir().string(), nullptr});
    EXPECT_EQ(indices(), first);
    EXPECT_LT(first[0], first[1]);
    EXPECT_LT(first[1], first[2]);
}

}  // namespace
