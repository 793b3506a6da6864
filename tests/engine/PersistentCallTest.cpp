/*
 * Checks calls that are kept as data: a target object, a "Type.Method" name and arguments, looked
 * up in TypeRegistry and run when their CallList is invoked. The operations push a line into the
 * shared list named made, and the tests compare it with the order they expect. The first tests
 * fill the lists by hand and look at Invoke; the later ones let ContentReader build objects from
 * JSON, where a call that cannot work is logged while it is read. Registration has to come first,
 * since both ways find the types by their registered names.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ContentReader.hpp"
#include "engine/PersistentCall.hpp"
#include "engine/SceneObject.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::CallList;
using engine::SceneObject;
using ::testing::ElementsAre;

std::vector<std::string> made;

// The operations differ in what a call can run into: no arguments, two of different types, a
// throw, and a single bool that an event can supply.
struct Selector : engine::Component {
    void Next() { made.push_back("Next"); }
    void Pick(int index, std::string label) { made.push_back("Pick " + std::to_string(index) + " " + label); }
    void Fail() { throw std::runtime_error("no vehicle"); }
    void Choose(bool on) { made.push_back(on ? "Choose on" : "Choose off"); }
};

// A subclass that keeps its base's operations, as a pause panel keeps a dialogue panel's.
struct FancySelector : Selector {
    // This hides the base's Next and does not override it, as neither is virtual. Which of the two
    // runs depends on the type whose operation is called.
    void Next() { made.push_back("Fancy Next"); }
};

struct Clicker : engine::Component {
    CallList onClick;
};

// Its event hands over a bool, which a call with no arguments of its own receives.
struct Switcher : engine::Component {
    engine::CallListOf<bool> onChange;
};

class PersistentCalls : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        made.clear();
        // The registry can still hold the types from an earlier test. The four are registered
        // together, so finding the first one stands for all of them.
        if (!engine::TypeRegistry::Find("TestSelector")) {
            engine::TypeRegistry::RegisterComponent<Selector>("TestSelector")
                .Method("Next", &Selector::Next)
                .Method("Pick", &Selector::Pick)
                .Method("Fail", &Selector::Fail)
                .Method("Choose", &Selector::Choose);
            // Naming the base makes Pick, Fail and Choose reachable on this type without listing
            // them again; only Next is given anew.
            engine::TypeRegistry::RegisterComponent<FancySelector>("TestFancySelector")
                .Base<Selector>()
                .Method("Next", &FancySelector::Next);
            engine::TypeRegistry::RegisterComponent<Clicker>("TestClicker").Field("onClick", &Clicker::onClick);
            engine::TypeRegistry::RegisterComponent<Switcher>("TestSwitcher").Field("onChange", &Switcher::onChange);
        }
        target = SceneObject::Create("Selection");
        // Added by its registered name, the same name the calls use.
        target->AddComponent("TestSelector");
    }
    SceneObject* target = nullptr;
};

TEST_F(PersistentCalls, AuthoredCallsRunInOrderThenListeners) {
    CallList list;
    // The arguments 2 and "red" arrive as an int and a string, which gives the line "Pick 2 red".
    list.persistentCalls() = {{target, "TestSelector.Pick", {2, "red"}}, {target, "TestSelector.Next", {}}};
    list.AddListener([] { made.push_back("listener"); });
    list.Invoke();
    EXPECT_THAT(made, ElementsAre("Pick 2 red", "Next", "listener"));
}

TEST_F(PersistentCalls, ABrokenCallIsOneErrorAndTheRestRun) {
    auto* other = SceneObject::Create("Empty");
    engine::Ref<SceneObject> gone = SceneObject::Create("Gone");
    SceneObject::Destroy(gone.get());
    // Destruction waits for the end of the frame. Without this Step the target would still be
    // there and its call would not be broken.
    Step();
    const std::vector<engine::PersistentCall> broken = {
        {gone, "TestSelector.Next", {}},         // target destroyed
        {target, "NoSuchType.Next", {}},         // unregistered type
        {other, "TestSelector.Next", {}},        // no such component on the target
        {target, "TestSelector.Missing", {}},    // no such operation
        {target, "TestSelector.Pick", {"x"}},    // wrong arguments
        {target, "TestSelector.Fail", {}},       // throws
    };
    for (const auto& call : broken) {
        SCOPED_TRACE(call.method);
        made.clear();
        ClearLog();
        CallList list;
        // Each broken call is followed by a good one, and the failing listener by a good one, so
        // both kinds of entry must carry on after an error. That gives two log lines and the same
        // two lines in the list every time.
        list.persistentCalls() = {call, {target, "TestSelector.Next", {}}};
        list.AddListener([] { throw std::runtime_error("listener failed"); });
        list.AddListener([] { made.push_back("listener"); });
        list.Invoke();
        EXPECT_THAT(made, ElementsAre("Next", "listener"));
        EXPECT_EQ(log().size(), 2u);
        // The messages differ: some name the method, the throwing operation gives its own text,
        // and wrong arguments are described as such. The three counts are added up, and a sum of 1
        // means that just one of these marks turns up in the log.
        EXPECT_EQ(CountLog(call.method) + CountLog("no vehicle") + CountLog("argument"), 1) << LogLines()[0];
        EXPECT_EQ(CountLog("runtime_error: listener failed"), 1);
    }
    // The log still holds the lines of the last turn, since it is cleared at the start of a turn
    // and not at the end.
    EXPECT_EQ(CountLog("Exception: runtime_error: listener failed"), 1);
}

TEST_F(PersistentCalls, ACallOnABaseTypeReachesASubclassAndPrefersTheExactType) {
    auto* fancy = SceneObject::Create("Fancy");
    fancy->AddComponent("TestFancySelector");
    CallList list;
    // The object has only the subclass, yet a call on TestSelector finds it there, because the
    // subclass was registered with that base.
    list.persistentCalls() = {{fancy, "TestSelector.Pick", {1, "blue"}}, {fancy, "TestFancySelector.Next", {}}};
    list.Invoke();
    EXPECT_THAT(made, ElementsAre("Pick 1 blue", "Fancy Next"));

    made.clear();
    fancy->AddComponent("TestSelector");  // an exact match wins over the subclass
    list.persistentCalls() = {{fancy, "TestSelector.Next", {}}};
    list.Invoke();
    // The line must be the base's own Next and not "Fancy Next", though the subclass is on the
    // object too and was added first.
    EXPECT_THAT(made, ElementsAre("Next"));
    EXPECT_EQ(CountLog("Error:"), 0);
}

TEST_F(PersistentCalls, ListenersCompareLikeDelegates) {
    struct Counter {
        int hits = 0;
        void Hit() { ++hits; }
    } counter;
    CallList list;
    const engine::Action hit(&counter, &Counter::Hit);
    list.AddListener(hit);
    list.AddListener(hit);
    list.Invoke();
    EXPECT_EQ(counter.hits, 2);
    // This is a second Action made from the same object and method, and it counts as equal to the
    // first. One removal takes away both entries, so the count falls from 2 to 0.
    list.RemoveListener(engine::Action(&counter, &Counter::Hit));
    EXPECT_EQ(list.listenerCount(), 0u);
    list.AddListener(hit);
    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(counter.hits, 2);
}

TEST_F(PersistentCalls, ReadFromContentAndWrittenBack) {
    // The id "root" names the very object being built, and a child uses it as well, so targets
    // have to resolve within the same content. The child's two calls are bad in different ways:
    // one has an unknown target, the other a method name without a dot.
    const auto json = nlohmann::json::parse(R"({"name": "Root", "id": "root", "components": [
        {"type": "TestSelector"},
        {"type": "TestClicker", "fields": {"onClick": [
            {"target": "root", "method": "TestSelector.Pick", "args": [1, "x"]},
            {"target": "root", "method": "TestSelector.Next"}]}}],
      "children": [{"name": "Bad", "components": [
        {"type": "TestClicker", "fields": {"onClick": [{"target": "nobody", "method": "TestSelector.Next"}]}},
        {"type": "TestClicker", "fields": {"onClick": [{"target": "root", "method": "NoDot"}]}}]}]})");
    SceneObject* root = engine::ContentReader::BuildObject(json, "calls.template.json", nullptr);
    ASSERT_NE(root, nullptr);
    auto* clicker = root->GetComponent<Clicker>();
    clicker->onClick.Invoke();
    EXPECT_THAT(made, ElementsAre("Pick 1 x", "Next"));
    // Written back, the target is given by the object's name "Root" and not by its id "root", and
    // the arguments left out in the second call come back as an empty list.
    EXPECT_EQ(engine::FieldCodec<CallList>::Write(clicker->onClick), nlohmann::json::parse(R"([
        {"target": "Root", "method": "TestSelector.Pick", "args": [1, "x"]},
        {"target": "Root", "method": "TestSelector.Next", "args": []}])"));
    // The second TestClicker on the same object is marked with [1], while the first goes without a
    // number. The number after "call" counts from 0 within its own list.
    EXPECT_THAT(
        LogLines(),
        ElementsAre(
            "Error: calls.template.json: Root/Bad: TestClicker.onClick: call 0 \"TestSelector.Next\": "
            "no object or component with id \"nobody\"",
            "Error: calls.template.json: Root/Bad: TestClicker[1].onClick: call 0 \"NoDot\": a call's method is "
            "\"Type.Method\", got \"NoDot\""));
}

struct BoundCase {
    const char* calls;  // the "fields" of a TestClicker, or of a TestSwitcher (an event of one value)
    const char* error;  // the whole error line; empty: the calls are read
};

// A name bound in content is checked as the file is read, not when a player first clicks.
TEST_F(PersistentCalls, EveryCallIsCheckedAgainstTheRegistryAndItsTargetAsItIsRead) {
    // The number of arguments is checked against the operation: a call that lists some must give
    // exactly as many as it takes, and one that lists none leans on what its event gives. So
    // Choose fails under onClick, which gives 0, but is accepted under onChange, which gives 1.
    // Several bad calls in one field share a single line, parted by a semicolon, and keep their
    // own positions: with a good call 0, the errors are for calls 1 and 2.
    const std::vector<BoundCase> cases{
        {R"({"onClick": [{"target": "root", "method": "TestSelector.Jump"}]})",
         "Root: TestClicker.onClick: call 0 \"TestSelector.Jump\": TestSelector has no operation Jump"},
        {R"({"onClick": [{"target": "root", "method": "NoType.Next"}]})",
         "Root: TestClicker.onClick: call 0 \"NoType.Next\": no registered type NoType"},
        {R"({"onClick": [{"target": "root", "method": "TestSelector.Pick", "args": [1]}]})",
         "Root: TestClicker.onClick: call 0 \"TestSelector.Pick\": takes 2 arguments, given 1"},
        {R"({"onClick": [{"target": "root", "method": "TestSelector.Next", "args": [1]}]})",
         "Root: TestClicker.onClick: call 0 \"TestSelector.Next\": takes 0 arguments, given 1"},
        {R"({"onClick": [{"target": "root", "method": "TestSelector.Choose"}]})",
         "Root: TestClicker.onClick: call 0 \"TestSelector.Choose\": takes 1 arguments, given none (its event gives "
         "0)"},
        {R"({"onClick": [{"target": "plain", "method": "TestSelector.Next"}]})",
         "Root: TestClicker.onClick: call 0 \"TestSelector.Next\": 'Plain' has no TestSelector"},
        {R"({"onClick": [{"method": "TestSelector.Next"}]})",
         "Root: TestClicker.onClick: call 0 \"TestSelector.Next\": its target object is missing"},
        {R"({"onClick": [{"target": "root", "method": "TestSelector.Next"}, {"target": "root", "method": "X.Y"},
                         {"target": "plain", "method": "TestSelector.Next"}]})",
         "Root: TestClicker.onClick: call 1 \"X.Y\": no registered type X; call 2 \"TestSelector.Next\": 'Plain' has "
         "no TestSelector"},
        {R"({"onChange": [{"target": "root", "method": "TestSelector.Pick"}]})",
         "Root: TestSwitcher.onChange: call 0 \"TestSelector.Pick\": takes 2 arguments, given none (its event gives "
         "1)"},
        {R"({"onChange": [{"target": "root", "method": "TestSelector.Choose"},
                          {"target": "root", "method": "TestSelector.Next"},
                          {"target": "fancy", "method": "TestSelector.Choose", "args": [false]}]})",
         ""},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.calls);
        ClearLog();
        made.clear();
        // The field name found in the text decides which component holds it, so a case need not
        // say so itself.
        const std::string clicker =
            std::string(c.calls).find("onChange") == std::string::npos ? "TestClicker" : "TestSwitcher";
        // The case's text is pasted in as the value of "fields", so it has to be a complete JSON
        // object. Plain has no components, for the calls that miss theirs, and Fancy has only the
        // subclass, for a call on the base type.
        const auto json = nlohmann::json::parse(R"({"name": "Root", "id": "root", "components": [
            {"type": "TestSelector"}, {"type": ")" +
                                                clicker + R"(", "fields": )" + c.calls + R"(}],
          "children": [{"name": "Plain", "id": "plain"}, {"name": "Fancy", "id": "fancy",
                        "components": [{"type": "TestFancySelector"}]}]})");
        SceneObject* root = engine::ContentReader::BuildObject(json, "calls.json", nullptr);
        // The object is built even when its calls are bad; the errors show up in the log alone.
        ASSERT_NE(root, nullptr);
        if (*c.error) {
            // The whole log must be this one line. The turn ends here, because the steps after it
            // invoke a Switcher, which the onClick cases do not have.
            EXPECT_THAT(LogLines(), ElementsAre(std::string("Error: calls.json: ") + c.error));
            continue;
        }
        EXPECT_THAT(LogLines(), ::testing::IsEmpty());
        root->GetComponent<Switcher>()->onChange.Invoke(true);
        // The first Choose has no arguments and takes the event's true. Next takes nothing and
        // runs without the value, and the last Choose keeps its own false over the event's true.
        EXPECT_THAT(made, ElementsAre("Choose on", "Next", "Choose off"));
    }
}

}  // namespace
