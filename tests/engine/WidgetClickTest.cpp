/*
 * Sends simulated clicks to buttons and toggles and checks which callbacks ran, in what order and
 * in which frame. Widgets are built by Make under a shared panel inside a window. Calls authored
 * on an event go through the registered ClickRecorder, while code listeners are plain lambdas;
 * both append to the one list `made`, so its contents are the order of delivery. A click is
 * delivered by the following Step, whereas set_isOn tells its listeners before it returns.
 */
#include <string>
#include <vector>

#include "engine/Button.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Toggle.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::SceneObject;
using ::testing::ElementsAre;

// Global because the recorder is created by the engine and the lambdas that write here capture
// nothing. It outlives a single test, so SetUp has to empty it.
std::vector<std::string> made;

struct ClickRecorder : engine::Component {
    void Note(std::string what) { made.push_back(what); }
    void Switched(bool on) { made.push_back(on ? "on" : "off"); }
};

class WidgetClick : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        made.clear();
        // SetUp runs again for each test in the process, so the type is registered only while its
        // name is still unknown.
        if (!engine::TypeRegistry::Find("TestRecorder"))
            engine::TypeRegistry::RegisterComponent<ClickRecorder>("TestRecorder")
                .Method("Note", &ClickRecorder::Note)
                .Method("Switched", &ClickRecorder::Switched);
        recorder = SceneObject::Create("Recorder");
        recorder->AddComponent("TestRecorder");
        window = SceneObject::CreateUI("Window");
        // The panel hangs under the window so that a test can put one opacity group above another.
        panel = SceneObject::CreateUI("Panel", &window->transform());
    }
    /// A widget on a new object under the panel, with a label child.
    template <typename W>
    W* Make(const char* name) {
        // The label gives clicks a target below the widget, which shows that a hit on a child
        // finds its way up to the component.
        auto* object = SceneObject::CreateUI(name, &panel->transform());
        SceneObject::CreateUI("Label", &object->transform());
        return object->AddComponent<W>();
    }
    // Relies on Make having created the label as the first child of the widget's object.
    static SceneObject* LabelOf(engine::Component* widget) { return &widget->transform().GetChild(0)->gameObject(); }

    SceneObject* recorder = nullptr;
    SceneObject* window = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(WidgetClick, AButtonRunsAuthoredCallsThenListenersInTheNextFrame) {
    auto* button = Make<engine::Button>("Play");
    // An authored call names a target object, a "Type.Method" pair and its arguments. The type
    // part must match the name registered in SetUp, not the C++ struct name.
    button->onClick.persistentCalls() = {{recorder, "TestRecorder.Note", {"authored"}}};
    button->onClick.AddListener([] { made.push_back("listener"); });
    ASSERT_TRUE(Click(LabelOf(button))) << "a click on the label reaches its button";
    // The click has been accepted but nothing is delivered until the next frame.
    EXPECT_TRUE(made.empty());
    Step();
    EXPECT_THAT(made, ElementsAre("authored", "listener"));
}

TEST_F(WidgetClick, ClicksOnlyOperateWidgetsThatAcceptInput) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the case lambdas capture nothing; what they
        // need comes in as arguments.
        void (*setUp)(engine::Button&, SceneObject& panel, SceneObject& window);
        bool pressed;
    };
    const Case cases[] = {
        {"plain", [](auto&, auto&, auto&) {}, true},
        {"not interactable", [](engine::Button& b, auto&, auto&) { b.interactable = false; }, false},
        {"component disabled", [](engine::Button& b, auto&, auto&) { b.set_enabled(false); }, false},
        {"own group forbids", [](engine::Button& b, auto&, auto&) {
             b.gameObject().AddComponent<engine::OpacityGroup>()->interactable = false; }, false},
        {"parent group forbids", [](auto&, SceneObject& p, auto&) {
             p.AddComponent<engine::OpacityGroup>()->interactable = false; }, false},
        {"forbidding group disabled", [](auto&, SceneObject& p, auto&) {
             auto* g = p.AddComponent<engine::OpacityGroup>();
             g->interactable = false;
             // A disabled group has no say, so its forbidding flag is ignored and the press goes
             // through.
             g->set_enabled(false); }, true},
        {"group ignoring its parents", [](auto&, SceneObject& p, SceneObject& w) {
             w.AddComponent<engine::OpacityGroup>()->interactable = false;
             // The window forbids input, but the search upwards from the button ends at the
             // panel's group, which itself allows it, so the window is not consulted.
             p.AddComponent<engine::OpacityGroup>()->ignoreParentGroups = true; }, true},
        {"ignoring group itself forbids", [](auto&, SceneObject& p, auto&) {
             auto* g = p.AddComponent<engine::OpacityGroup>();
             g->ignoreParentGroups = true;
             g->interactable = false; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        made.clear();
        // Groups placed on the panel or the window outlast the button of their case and would
        // decide the next one too. The Step that follows lets the destruction take effect before a
        // new button is made.
        for (auto* group : window->GetComponentsInChildren<engine::OpacityGroup>(true)) SceneObject::Destroy(group);
        Step();
        auto* button = Make<engine::Button>("Button");
        button->onClick.AddListener([] { made.push_back("pressed"); });
        c.setUp(*button, *panel, *window);
        Click(&button->gameObject());
        Step();
        EXPECT_EQ(made.size(), c.pressed ? 1u : 0u);
        // IsInteractable reflects the flag and the groups, not whether the component is enabled.
        // For "component disabled" nothing is pressed, yet the expected value is false || !false,
        // which is true; for "not interactable" it is false || !true, which is false.
        EXPECT_EQ(button->IsInteractable(), c.pressed || !button->enabled());
        SceneObject::Destroy(&button->gameObject());
    }
    // Here the return value of Click matters: it tells whether anything took the click at all.
    auto* button = Make<engine::Button>("Hidden");
    button->gameObject().SetActive(false);
    EXPECT_FALSE(Click(&button->gameObject())) << "an inactive button takes no clicks";
}

TEST_F(WidgetClick, AToggleFlipsOnClickAndTellsTheNewState) {
    auto* toggle = Make<engine::Toggle>("Music");
    EXPECT_TRUE(toggle->isOn());
    toggle->onValueChanged.persistentCalls() = {{recorder, "TestRecorder.Switched", {}},   // takes the state
                                                {recorder, "TestRecorder.Note", {"fixed"}}};  // its own argument
    toggle->onValueChanged.AddListener([](bool on) { made.push_back(on ? "listener on" : "listener off"); });
    // The toggle starts on, so one click turns it off and the state handed to the callbacks is
    // false. The call without arguments receives that state and records "off".
    Click(LabelOf(toggle));
    Step();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_THAT(made, ElementsAre("off", "fixed", "listener off"));

    made.clear();
    // The toggle is already off, so this is no change. The next line does change it, which leaves
    // it on for the locked click below.
    toggle->set_isOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(made.empty()) << "no change, and a change without notice, tell nobody";
    EXPECT_TRUE(toggle->isOn());
    toggle->interactable = false;
    Click(&toggle->gameObject());
    Step();
    EXPECT_TRUE(toggle->isOn());
    // A real change from on to off, made without a click. No Step follows, so the three entries
    // prove that the setter notifies immediately and that `interactable` restrains clicks, not
    // code.
    toggle->set_isOn(false);
    EXPECT_THAT(made, ElementsAre("off", "fixed", "listener off")) << "code may switch a locked toggle";
}

TEST_F(WidgetClick, AThrowingListenerIsLoggedAndTheOthersRun) {
    auto* toggle = Make<engine::Toggle>("Music");
    // The throwing listener is added first on purpose: "after" can then be recorded only if the
    // event carries on past the exception.
    toggle->onValueChanged.AddListener([](bool) { throw std::runtime_error("no audio"); });
    toggle->onValueChanged.AddListener([](bool) { made.push_back("after"); });
    toggle->set_isOn(false);
    EXPECT_THAT(made, ElementsAre("after"));
    // The log entry joins the exception's type name without its namespace and its message.
    EXPECT_EQ(CountLog("runtime_error: no audio"), 1);
}

}  // namespace
