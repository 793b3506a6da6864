/*
 * Sends pause, focus and quit signals through the engine world and checks that
 * ApplicationEventAgent passes them to its subscribers. Subscribing is what creates the agent, on
 * the persistent service container, so the tests never call a separate set-up for it. The handlers
 * run within the Send call, so no Step is needed before checking the results.
 */
#include <string>
#include <vector>

#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/World.hpp"
#include "foundation/lifecycle/ApplicationEventAgent.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ZUV::ApplicationEventAgent;

class ApplicationEventAgentTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }
    engine::World& world() { return engine::World::Get(); }
    // Handlers append here through a captured `this`, so the vector holds the order in which they
    // ran.
    std::vector<std::string> events;
};

TEST_F(ApplicationEventAgentTest, SubscribingMakesThePersistentAgentThatForwardsTheSystemHooks) {
    ApplicationEventAgent::add_OnPause([this](bool p) { events.push_back(p ? "pause" : "resume"); });
    ApplicationEventAgent::add_OnFocus([this](bool f) { events.push_back(f ? "focus" : "blur"); });
    ASSERT_NE(ApplicationEventAgent::Instance(), nullptr);
    EXPECT_EQ(&ApplicationEventAgent::Instance()->gameObject(), ZUV::ServiceContainer::container());

    world().SendApplicationPause(true);
    world().SendApplicationFocus(false);
    // The scene changes between the two pairs of signals, so "focus" and "resume" arrive only if
    // the agent and its handlers outlive the load.
    engine::SceneManager::LoadScene("First");
    Step();
    world().SendApplicationFocus(true);
    world().SendApplicationPause(false);
    EXPECT_THAT(events, ElementsAre("pause", "blur", "focus", "resume"));
}

TEST_F(ApplicationEventAgentTest, RemovedHandlersHearNothing) {
    // Kept in a named variable because removal has to be given the same handler that was added.
    const ApplicationEventAgent::BoolHandler handler = [this](bool) { events.push_back("pause"); };
    ApplicationEventAgent::add_OnPause(handler);
    ApplicationEventAgent::remove_OnPause(handler);
    world().SendApplicationPause(true);
    EXPECT_TRUE(events.empty());
}

TEST_F(ApplicationEventAgentTest, QuitRunsTheSubscribersThenWritesThePreferences) {
    // -1 is no possible count, so the later comparison also fails if the handler never ran.
    int savesSeenByHandler = -1;
    ApplicationEventAgent::add_OnQuit([&] {
        engine::Prefs::SetInt("quitMark", 7);
        savesSeenByHandler = engine::Prefs::SaveCount();
    });
    const int before = engine::Prefs::SaveCount();
    world().SendApplicationQuit();
    // The handler still saw the old count, so saving comes after the subscribers, and what they
    // set is included. The next check allows exactly one save.
    EXPECT_EQ(savesSeenByHandler, before);
    EXPECT_EQ(engine::Prefs::SaveCount(), before + 1);

    // What the handler wrote is on disk: a fresh load of the file still has it.
    engine::Prefs::Open(dataDir() / "data");
    EXPECT_EQ(engine::Prefs::GetInt("quitMark"), 7);
}

}  // namespace
