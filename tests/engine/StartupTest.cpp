/*
 * Checks the order in which start-up hooks, the first scene and component callbacks run. Hooks and
 * the Marker component append words to one shared list, and each boot test compares that list with
 * the expected sequence after Boot(). Hooks must be registered before Boot() for it to run them.
 * The last test boots nothing and just reads back the registered names.
 */
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Startup.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Startup;
using engine::StartupStage;
using ::testing::ElementsAre;

// Kept at namespace scope because the hooks capture nothing and Marker is built by the engine, so
// neither could be handed a local list.
std::vector<std::string> order;

struct Marker : engine::Component {
    void Awake() override { order.push_back("Awake"); }
    void Start() override { order.push_back("Start"); }
};

class StartupOrder : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list outlives a single test, so entries of the previous one must go.
        order.clear();
    }
};

TEST_F(StartupOrder, BeforeHooksThenFirstSceneThenAfterHooksThenStart) {
    // The later stage is registered first on purpose, so a pass shows that the stage decides the
    // order and not the registration.
    Startup::Register(StartupStage::AfterSceneLoad, "after", [] {
        order.push_back("after:" + engine::SceneManager::GetActiveScene().name());
        engine::SceneObject::Create("Late")->AddComponent<Marker>();
    });
    Startup::Register(StartupStage::BeforeSceneLoad, "before", [] {
        order.push_back("before:" + std::to_string(engine::SceneManager::sceneCount()));
    });
    Boot();
    Step();
    EXPECT_THAT(order, ElementsAre("before:0", "after:InitScene", "Awake", "Start"));
}

TEST_F(StartupOrder, HooksOfAStageKeepRegistrationOrderAndAThrowingHookIsReported) {
    Startup::Register(StartupStage::AfterSceneLoad, "one", [] { order.push_back("one"); });
    Startup::Register(StartupStage::AfterSceneLoad, "two", [] { throw std::runtime_error("gate closed"); });
    Startup::Register(StartupStage::AfterSceneLoad, "three", [] { order.push_back("three"); });
    // Registering a known name again replaces the hook but keeps its place: "one again" runs
    // before "three", and the first "one" does not run.
    Startup::Register(StartupStage::AfterSceneLoad, "one", [] { order.push_back("one again"); });
    Boot();
    EXPECT_THAT(order, ElementsAre("one again", "three"));
    ASSERT_EQ(CountLog("gate closed"), 1);
    // The report carries the hook's name beside the exception's text, and "three" still ran after
    // the throw.
    EXPECT_EQ(CountLog("start-up hook two"), 1);
}

TEST_F(StartupOrder, NamesListTheHooksOfOneStageInRunOrder) {
    const auto nothing = [] {};
    Startup::Register(StartupStage::AfterSceneLoad, "one", nothing);
    Startup::Register(StartupStage::BeforeSceneLoad, "early", nothing);
    Startup::Register(StartupStage::AfterSceneLoad, "two", nothing);
    Startup::Register(StartupStage::AfterSceneLoad, "one", nothing);
    EXPECT_THAT(Startup::Names(StartupStage::AfterSceneLoad), ElementsAre("one", "two"));
    EXPECT_THAT(Startup::Names(StartupStage::BeforeSceneLoad), ElementsAre("early"));
}

}  // namespace
