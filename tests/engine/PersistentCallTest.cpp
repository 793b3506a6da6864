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

struct Selector : engine::Component {
    void Next() { made.push_back("Next"); }
    void Pick(int index, std::string label) { made.push_back("Pick " + std::to_string(index) + " " + label); }
    void Fail() { throw std::runtime_error("no vehicle"); }
};

// A subclass that keeps its base's operations, as a pause panel keeps a dialogue panel's.
struct FancySelector : Selector {
    void Next() { made.push_back("Fancy Next"); }
};

struct Clicker : engine::Component {
    CallList onClick;
};

class PersistentCalls : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        made.clear();
        if (!engine::TypeRegistry::Find("TestSelector")) {
            engine::TypeRegistry::RegisterComponent<Selector>("TestSelector")
                .Method("Next", &Selector::Next)
                .Method("Pick", &Selector::Pick)
                .Method("Fail", &Selector::Fail);
            engine::TypeRegistry::RegisterComponent<FancySelector>("TestFancySelector")
                .Base<Selector>()
                .Method("Next", &FancySelector::Next);
            engine::TypeRegistry::RegisterComponent<Clicker>("TestClicker").Field("onClick", &Clicker::onClick);
        }
        target = SceneObject::Create("Selection");
        target->AddComponent("TestSelector");
    }
    SceneObject* target = nullptr;
};

TEST_F(PersistentCalls, AuthoredCallsRunInOrderThenListeners) {
    CallList list;
    list.persistentCalls() = {{target, "TestSelector.Pick", {2, "red"}}, {target, "TestSelector.Next", {}}};
    list.AddListener([] { made.push_back("listener"); });
    list.Invoke();
    EXPECT_THAT(made, ElementsAre("Pick 2 red", "Next", "listener"));
}

TEST_F(PersistentCalls, ABrokenCallIsOneErrorAndTheRestRun) {
    auto* other = SceneObject::Create("Empty");
    engine::Ref<SceneObject> gone = SceneObject::Create("Gone");
    SceneObject::Destroy(gone.get());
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
        list.persistentCalls() = {call, {target, "TestSelector.Next", {}}};
        list.AddListener([] { throw std::runtime_error("listener failed"); });
        list.AddListener([] { made.push_back("listener"); });
        list.Invoke();
        EXPECT_THAT(made, ElementsAre("Next", "listener"));
        EXPECT_EQ(log().size(), 2u);
        EXPECT_EQ(CountLog(call.method) + CountLog("no vehicle") + CountLog("argument"), 1) << LogLines()[0];
        EXPECT_EQ(CountLog("runtime_error: listener failed"), 1);
    }
    EXPECT_EQ(CountLog("Exception: runtime_error: listener failed"), 1);
}

TEST_F(PersistentCalls, ACallOnABaseTypeReachesASubclassAndPrefersTheExactType) {
    auto* fancy = SceneObject::Create("Fancy");
    fancy->AddComponent("TestFancySelector");
    CallList list;
    list.persistentCalls() = {{fancy, "TestSelector.Pick", {1, "blue"}}, {fancy, "TestFancySelector.Next", {}}};
    list.Invoke();
    EXPECT_THAT(made, ElementsAre("Pick 1 blue", "Fancy Next"));

    made.clear();
    fancy->AddComponent("TestSelector");  // an exact match wins over the subclass
    list.persistentCalls() = {{fancy, "TestSelector.Next", {}}};
    list.Invoke();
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
    list.RemoveListener(engine::Action(&counter, &Counter::Hit));
    EXPECT_EQ(list.listenerCount(), 0u);
    list.AddListener(hit);
    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(counter.hits, 2);
}

TEST_F(PersistentCalls, ReadFromContentAndWrittenBack) {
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
    EXPECT_EQ(engine::FieldCodec<CallList>::Write(clicker->onClick), nlohmann::json::parse(R"([
        {"target": "Root", "method": "TestSelector.Pick", "args": [1, "x"]},
        {"target": "Root", "method": "TestSelector.Next", "args": []}])"));
    EXPECT_EQ(CountLog("calls.template.json: /root/children/0/components/0/fields/onClick: "), 1);
    EXPECT_EQ(CountLog("nobody"), 1);
    EXPECT_EQ(CountLog("calls.template.json: /root/children/0/components/1/fields/onClick: "), 1);
    EXPECT_EQ(log().size(), 2u);
}

}  // namespace
