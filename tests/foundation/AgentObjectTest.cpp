/*
 * Follows agents, components of which one instance per type is kept, from creation to replacement.
 * CheckAgent and CheckUIAgent make the agent if there is none, either directly on the persistent
 * service container or from a template placed beneath it, and Instance returns it. Destruction is
 * completed by Step, so tests run a frame before they look for the result. Templates are written
 * to the test's data directory, which the fixture makes the resource root.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"
#include "foundation/events/AgentObject.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace zuvtest {

// Passes itself as the template argument, so that Instance returns a Probe and not a common base.
struct Probe : ZUV::AgentObject<Probe> {
    int updates = 0;
    // Counts frames, which lets a test show that the agent really takes part in them and is not
    // merely present.
    void Update() override { ++updates; }
};

struct PanelProbe : ZUV::AgentObject<PanelProbe> {};

}  // namespace zuvtest

namespace {

using engine::SceneObject;
using ZUV::ServiceContainer;
using zuvtest::PanelProbe;
using zuvtest::Probe;

class AgentObjectTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Both types are registered together, so finding the first stands for both. The names are
        // the ones that templates give as a component's "type".
        if (!engine::TypeRegistry::Find("Probe")) {
            engine::TypeRegistry::RegisterComponent<Probe>("Probe");
            engine::TypeRegistry::RegisterComponent<PanelProbe>("PanelProbe");
        }
        // From here on a resource path is looked up below this folder, the same one WriteTemplate
        // writes to.
        engine::Resources::SetRoot(dataDir() / "resources");
    }

    void WriteTemplate(const std::string& path, const std::string& root) {
        // "Agents/Probe" becomes resources/Agents/Probe.template.json, so the caller passes the
        // same path to CheckAgent without the ending.
        const auto file = dataDir() / "resources" / (path + ".template.json");
        // Opening an output stream does not create folders, so they have to exist first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the test loads it.
        std::ofstream(file) << R"({"root": )" << root << "}";
    }
};

TEST_F(AgentObjectTest, CheckAgentMakesOneAgentInThePersistentContainer) {
    Boot();
    Probe::CheckAgent();
    // The repeated call must find the existing agent; the container is then checked for a single
    // Probe.
    Probe::CheckAgent();
    Probe* agent = Probe::Instance();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->gameObject().name(), "ServiceContainer");
    EXPECT_EQ(ServiceContainer::gameObject().GetComponents<Probe>().size(), 1u);

    engine::SceneManager::LoadScene("First");
    Step(2);
    // The same pointer after a scene load shows that the agent was kept, not made again.
    EXPECT_EQ(Probe::Instance(), agent);
    EXPECT_EQ(agent->updates, 2);
}

TEST_F(AgentObjectTest, SecondInstanceRemovesOnlyItselfAndTheAgentKeepsWorking) {
    Probe::CheckAgent();
    Probe* agent = Probe::Instance();
    SceneObject* holder = SceneObject::Create("Holder");
    // Held as a Ref because the component is about to be destroyed: the Ref then tests as false,
    // where a raw pointer would dangle.
    engine::Ref<Probe> duplicate = holder->AddComponent<Probe>();
    EXPECT_FALSE(duplicate->enabled());  // takes no part in the frame before it goes
    Step(2);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Probe::Instance(), agent);
    EXPECT_EQ(holder->GetComponent<Probe>(), nullptr);
    // Only the surplus component goes; the object that carried it stays in the scene.
    EXPECT_EQ(SceneObject::Find("Holder"), holder);
    // Two frames, two updates: the duplicate did not disturb the first agent.
    EXPECT_EQ(agent->updates, 2);
}

TEST_F(AgentObjectTest, DestroyedAgentOrContainerIsMadeAgainOnTheNextCheck) {
    Probe::CheckAgent();
    Probe::Destroy(Probe::Instance());
    Step();
    EXPECT_EQ(Probe::Instance(), nullptr);
    Probe::CheckAgent();
    ASSERT_NE(Probe::Instance(), nullptr);

    // Taking away the container takes the agent with it. container() is null at once, before the
    // object itself is gone, and the next check makes both anew.
    SceneObject::Destroy(&ServiceContainer::gameObject());
    EXPECT_EQ(ServiceContainer::container(), nullptr);  // going at the end of the frame
    Step();
    EXPECT_EQ(Probe::Instance(), nullptr);
    Probe::CheckAgent();
    ASSERT_NE(Probe::Instance(), nullptr);
    EXPECT_EQ(&Probe::Instance()->gameObject(), ServiceContainer::container());
}

TEST_F(AgentObjectTest, DestroyRefusesTheServiceContainer) {
    SceneObject* container = &ServiceContainer::gameObject();
    // The refusal is logged and the container is still there after a frame.
    Probe::Destroy(container, 1);
    Step();
    EXPECT_EQ(CountLog("It is impossible to destroy a service container!"), 1);
    EXPECT_EQ(ServiceContainer::container(), container);
}

TEST_F(AgentObjectTest, CheckAgentFromAMissingTemplateWarnsOncePerCall) {
    EXPECT_FALSE(Probe::CheckAgent("Agents/Missing"));
    EXPECT_FALSE(Probe::CheckUIAgent("Agents/Missing", false));
    // Both calls return false and log the same text, one entry per call, and no agent is left
    // behind.
    EXPECT_EQ(CountLog("zuvtest::Probe: Prefab not found to path Agents/Missing"), 2);
    EXPECT_EQ(Probe::Instance(), nullptr);
}

TEST_F(AgentObjectTest, CheckAgentFromATemplatePlacesItInTheContainer) {
    WriteTemplate("Agents/Probe", R"({"name": "ProbeAgent", "transform": {"position": [1, 2, 3]},
                                     "components": [{"type": "Probe"}]})");
    ASSERT_TRUE(Probe::CheckAgent("Agents/Probe"));
    ASSERT_NE(Probe::Instance(), nullptr);
    SceneObject& instance = Probe::Instance()->gameObject();
    EXPECT_EQ(instance.name(), "ProbeAgent");
    EXPECT_EQ(instance.parent(), ServiceContainer::container());
    // The template's position is taken as local to the container.
    EXPECT_EQ(instance.transform().localPosition(), glm::vec3(1, 2, 3));
    // With the agent present the call succeeds without instantiating again, so the container still
    // has one child.
    EXPECT_TRUE(Probe::CheckAgent("Agents/Probe"));
    EXPECT_EQ(ServiceContainer::container()->children().size(), 1u);
}

TEST_F(AgentObjectTest, CheckUIAgentPlacesTheTemplateUnderTheServiceCanvas) {
    WriteTemplate("Agents/Panel", R"({"name": "Panel", "rect": {"anchoredPosition": [10, 20]},
                                     "components": [{"type": "PanelProbe"}]})");
    // A child that is already on the canvas makes the order visible: with `true` the new panel has
    // to come in at index 0, ahead of this one.
    SceneObject* earlier = SceneObject::CreateUI("Earlier");
    earlier->transform().SetParent(&ServiceContainer::canvas(), false);

    ASSERT_TRUE(PanelProbe::CheckUIAgent("Agents/Panel", true));
    engine::UiRect& canvas = ServiceContainer::canvas();
    EXPECT_EQ(canvas.gameObject().name(), "ServiceCanvas");
    EXPECT_EQ(canvas.gameObject().parent(), ServiceContainer::container());
    // Fatal, since GetChild below needs the child to exist.
    ASSERT_EQ(canvas.childCount(), 2);
    engine::UiRect* first = canvas.GetChild(0)->gameObject().rect();
    EXPECT_EQ(first->gameObject().GetComponent<PanelProbe>(), PanelProbe::Instance());
    // The authored offset survives the move under the canvas.
    EXPECT_EQ(first->anchoredPosition, glm::vec2(10, 20));
}

}  // namespace
