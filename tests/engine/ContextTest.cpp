/*
 * Checks that engine state belongs to a context and not to the process. The first tests cover how
 * a state is made, shared and freed, and which context is current. The later ones run whole
 * engines, first two at once and then one after another, and compare their time, preferences and
 * object numbers. Engine calls act on whichever context is current, so the tests enter a Scope or
 * use the fixture's context before making them.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Context.hpp"
#include "engine/Delegate.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Context;

// The 7 tells an untouched state from one that a test has changed, and the handlers can keep
// captured objects alive.
struct Counters {
    int value = 7;
    std::vector<engine::Action> handlers;
};

struct Loaded {
    std::string source;
};

// Tests run inside a fixture's context or none; each of these makes its own.
TEST(Context, AStateIsOnePerContextMadeOnFirstUseAndFreedWithItsHeldHandlers) {
    auto target = std::make_shared<int>(1);
    std::weak_ptr<int> watched = target;
    int inits = 0;
    {
        Context context;
        // The scope is declared after the context, so at the end of the block it ends first, while
        // the context still exists.
        const Context::Scope scope(context);
        Context::Of<Counters>().value = 12;
        Context::Of<Counters>().handlers.push_back([target] { ++*target; });
        // From here the copy captured by the handler is the only owner, so the weak pointer
        // expires exactly when the state holding the handler is freed.
        target.reset();
        EXPECT_EQ(&Context::Of<Counters>(), &Context::Of<Counters>()) << "one state per class";
        EXPECT_EQ(Context::Of<Counters>().value, 12);
        // The text carries the number of times the initialiser has run: a second run in the same
        // context would give "read 2".
        auto loaded = [&] { return Context::Of<Loaded>([&] { return Loaded{"read " + std::to_string(++inits)}; }); };
        EXPECT_EQ(loaded().source, "read 1");
        EXPECT_EQ(loaded().source, "read 1") << "the initialiser runs once";
        ASSERT_FALSE(watched.expired()) << "the handler holds what it captured";
    }
    EXPECT_TRUE(watched.expired()) << "the freed context dropped the handler and what it captured";
    Context fresh;
    const Context::Scope scope(fresh);
    EXPECT_EQ(Context::Of<Counters>().value, 7) << "a new context starts from the initial value";
    // The count goes on from the first context, so "read 2" shows that the new context ran the
    // initialiser again.
    EXPECT_EQ(Context::Of<Loaded>([&] { return Loaded{"read " + std::to_string(++inits)}; }).source, "read 2");
}

TEST(Context, StatesAreFreedLatestMadeFirstAndMayReachOthersWhileTheyGo) {
    std::vector<std::string> order;
    struct Told {
        std::vector<std::string>* order = nullptr;
        std::string name;
        // A state without a list goes silently; the list outlives the context because it is
        // declared outside the block.
        ~Told() {
            if (order) order->push_back(name);
        }
    };
    struct First : Told {};
    struct Second : Told {
        // This body runs before the one of Told, so the other state is reached first and the name
        // is noted afterwards. The Scope has already ended by then, so the lookup has to work
        // while the context is being freed.
        ~Second() { Context::Of<Counters>().value += 1; }  // reaches a state made before it
    };
    {
        Context context;
        const Context::Scope scope(context);
        // Made first and so freed last, which keeps it alive for the destructor of Second.
        Context::Of<Counters>();
        // Elements of a braced list are evaluated from left to right, so First is made before
        // Second, and the order expected below depends on that.
        for (Told* told : {static_cast<Told*>(&Context::Of<First>()), static_cast<Told*>(&Context::Of<Second>())})
            told->order = &order;
        Context::Of<First>().name = "first";
        Context::Of<Second>().name = "second";
    }
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(Context, NoneIsCurrentOutsideOneAndScopesNest) {
    // Clears whatever context was current, so the checks start from none; the old one is put back
    // at the end for the tests that follow.
    Context* const outer = Context::SetCurrent(nullptr);
    EXPECT_FALSE(Context::HasCurrent());
    EXPECT_THROW(Context::Current(), std::logic_error);
    EXPECT_FALSE(engine::World::Exists());
    {
        Context a;
        EXPECT_EQ(&Context::Current(), &a) << "the first context becomes current";
        Context b;
        EXPECT_EQ(&Context::Current(), &a) << "a second one waits for a scope";
        {
            const Context::Scope scope(b);
            EXPECT_EQ(&Context::Current(), &b);
        }
        EXPECT_EQ(&Context::Current(), &a);
    }
    EXPECT_FALSE(Context::HasCurrent()) << "freeing the current context leaves the one before it";
    Context::SetCurrent(outer);
}

// Two engines at once, each with its own objects, time and preferences: running one leaves the
// other as it was.
TEST(Context, TwoEnginesLiveSideBySide) {
    // The process id keeps parallel test processes apart, and each engine gets a subfolder named
    // after its index.
    const auto data = std::filesystem::temp_directory_path() / ("zuv-contexts-" + std::to_string(::getpid()));
    struct Run {
        Context context;
        engine::SceneObject* object = nullptr;
    };
    // Both contexts live until the end of the test, so neither engine starts after the other has
    // gone.
    Run runs[2];
    for (int i = 0; i < 2; ++i) {
        const Context::Scope scope(runs[i].context);
        engine::Prefs::Open(data / std::to_string(i));
        engine::World::Create({zuv::test::EngineFixture::contentDir().string(), nullptr});
        runs[i].object = engine::SceneObject::Create("Run " + std::to_string(i));
        engine::Prefs::SetInt("run", i);
    }
    // Only the first engine runs, so its frame count must reach 5 while the other one's stays at
    // 0.
    for (int frame = 0; frame < 5; ++frame) {
        const Context::Scope scope(runs[0].context);
        engine::World::Get().Frame();
    }
    for (int i = 0; i < 2; ++i) {
        const Context::Scope scope(runs[i].context);
        EXPECT_EQ(engine::Time::frameCount(), i == 0 ? 5u : 0u);
        EXPECT_EQ(engine::Prefs::GetInt("run"), i);
        EXPECT_EQ(engine::SceneObject::Find("Run " + std::to_string(i)), runs[i].object);
        EXPECT_EQ(engine::SceneObject::Find("Run " + std::to_string(1 - i)), nullptr);
        // Each world and its preferences are closed inside their own context's scope, and before
        // the folder they use is removed.
        engine::World::Shutdown();
        engine::Prefs::Close();
    }
    std::error_code ignored;
    // The overload with an error code doesn't throw, so a failed clean-up can't fail the test.
    std::filesystem::remove_all(data, ignored);
}

class ContextWorld : public zuv::test::EngineFixture {};

// Freed slots are taken lowest first, so a fresh engine numbers its objects as a fresh process
// does and anything ordered by object id (trigger contacts) plays the same.
TEST_F(ContextWorld, AFreshEngineNumbersItsObjectsLikeTheFirst) {
    auto indices = [] {
        std::vector<std::uint32_t> found;
        for (const char* name : {"A", "B", "C"}) found.push_back(engine::SceneObject::Create(name)->id().index);
        return found;
    };
    // The first engine frees its objects out of creation order.
    std::vector<engine::SceneObject*> made;
    for (const char* name : {"W", "X", "Y", "Z"}) made.push_back(engine::SceneObject::Create(name));
    // Destroys Y, W, Z and X, with a step after each so that they don't all go in one. If slots
    // were handed out last freed first, A, B and C would get those of X, Z and W, which don't
    // ascend.
    for (int i : {2, 0, 3, 1}) {
        engine::SceneObject::Destroy(made[i]);
        Step();
    }
    engine::World::Shutdown();
    engine::World::Create({contentDir().string(), nullptr});
    const auto first = indices();
    engine::World::Shutdown();
    engine::World::Create({contentDir().string(), nullptr});
    // The first list comes from a world made after the scrambled frees, the second from one made
    // after A, B and C. They must match, and the checks below also need them to ascend.
    EXPECT_EQ(indices(), first);
    EXPECT_LT(first[0], first[1]);
    EXPECT_LT(first[1], first[2]);
}

}  // namespace
