/*
 * Builds objects from descriptions that instance templates or scene objects, and checks overrides,
 * id scopes and the limits on nesting. The setup writes a small content folder with a crate, a
 * template derived from it, templates that form cycles, a fan of nested instances and a scene.
 * Each case is then built from JSON against that folder, its error lines are counted, and its own
 * check inspects the result. A test component with references and a number makes visible which
 * object an id was resolved to and which value won.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentReader.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Ref;
using engine::SceneObject;

// Holds a single reference, a list of references and a plain number, so one component shows both
// how ids resolve and whether an override arrived.
struct Link : engine::Component {
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> targets;
    int count = 0;
};

// A crate whose link names its own lid; the lid carries two links.
constexpr const char* kCrate = R"({"root": {"name": "Crate", "transform": {"position": [1, 2, 3]},
  "components": [{"type": "TestLink", "fields": {"target": "lid", "count": 1}}],
  "children": [{"name": "Lid", "id": "lid", "transform": {"position": [0, 1, 0]}, "components": [
    {"type": "TestLink", "fields": {"count": 2}}, {"type": "TestLink", "fields": {"count": 3}}]}]}})";

// Ten of the next level: five levels would write out 100 000 objects.
std::string Fan(int level) {
    std::string children;
    // Level 5 gets no children and ends the nesting. Written out in full, Fan0 would make 1 + 10 +
    // 100 + 1,000 + 10,000 + 100,000 = 111,111 objects, well past the limit of 20,000.
    for (int i = 0; i < 10 && level < 5; ++i)
        children += std::string(i ? ", " : "") + R"({"instance": "Parts/Fan)" + std::to_string(level + 1) + "\"}";
    return R"({"root": {"name": "Fan", "children": [)" + children + "]}}";
}

struct InstanceCase {
    const char* name;
    const char* description;  // the object built, with the parts below in its resources
    // Null means that no error line at all may appear.
    const char* error;        // the one error line expected, or none
    std::function<void(SceneObject&)> check;  // none: nothing is built
};

// Found by gtest through the parameter's namespace, so a failure prints the case's name and not
// its raw bytes.
void PrintTo(const InstanceCase& c, std::ostream* out) { *out << c.name; }

// Throws when the path is missing, so a check can use the reference without testing it; gtest
// reports the exception as a failure of that case.
SceneObject& Child(SceneObject& o, const std::string& path) {
    engine::Transform* found = o.transform().Find(path);
    if (!found) throw std::runtime_error("no " + path + " under " + o.name());
    return found->gameObject();
}

// The index counts the links of one object from zero, and at() throws if there are fewer.
Link& LinkOf(SceneObject& o, std::size_t index = 0) { return *o.GetComponents<Link>().at(index); }

// Templates under "Parts/" and the scene "Shop" in a content folder of the test's own.
class ComposedParts : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The type must be registered before any content naming "TestLink" is built, or the reader
        // would meet an unknown component type.
        engine::TypeRegistry::RegisterComponent<Link>("TestLink")
            .Field("target", &Link::target)
            .Field("targets", &Link::targets)
            .Field("count", &Link::count);
        const fs::path content = dataDir() / "composed";
        Write(content / "resources/Parts/Crate.template.json", kCrate);
        // A template whose root is itself an instance: it renames the crate and raises the count
        // from 1 to 10, and leaves the link to the lid alone.
        Write(
            content / "resources/Parts/BigCrate.template.json",
            R"({"root": {"instance": "Parts/Crate", "name": "BigCrate", "overrides": {":TestLink": {"count": 10}}}})");
        // Loop names itself, while Ping and Pong name each other, so a cycle is tried with one
        // template and with two.
        Write(content / "resources/Parts/Loop.template.json", R"({"root": {"instance": "Parts/Loop"}})");
        Write(content / "resources/Parts/Ping.template.json",
              R"({"root": {"name": "Ping", "children": [{"instance": "Parts/Pong"}]}})");
        Write(content / "resources/Parts/Pong.template.json", R"({"root": {"instance": "Parts/Ping"}})");
        // Runs to 5 inclusive, as the Fan4 template names Fan5.
        for (int level = 0; level < 6; ++level)
            Write(content / ("resources/Parts/Fan" + std::to_string(level) + ".template.json"), Fan(level));
        // The counter's link names the counter's own id, so an instance of it must point to the
        // new copy and not to the object in the scene.
        Write(content / "scenes/Shop.json", R"({"objects": [{"name": "Hall", "children": [{"name": "Counter",
            "id": "counter", "components": [{"type": "TestLink", "fields": {"target": "counter", "count": 4}}]}]}]})");
        // The root is the "resources" folder; the Shop scene lies beside it under "scenes" and is
        // still found by name.
        engine::Resources::SetRoot(content / "resources");
    }

    // Makes the missing folders first. The stream is a temporary, so the file is flushed and
    // closed by the end of the statement and can be read at once.
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

// Shares the content folder with the plain test below and adds the case as a parameter.
class ContentInstance : public ComposedParts, public ::testing::WithParamInterface<InstanceCase> {};

// A template that cannot be written out builds nothing, with one error line.
TEST_F(ComposedParts, ATemplateInstancingItselfInstantiatesNothing) {
    auto loop = engine::Resources::Load<engine::ObjectTemplate>("Parts/Loop");
    // Loading the looping template succeeds; the cycle is found only when it is instantiated.
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->Instantiate(), nullptr);
    EXPECT_EQ(CountLog("Error:"), 1) << ::testing::PrintToString(LogLines());
    EXPECT_EQ(CountLog("resources/Parts/Loop.template.json: GameObject: instances itself"), 1);
}

// Each way of composing builds what it says, and each misuse is one error line naming the file
// and the object path, with the rest still built.
TEST_P(ContentInstance, BuildsTheComposedObject) {
    const InstanceCase& c = GetParam();
    SceneObject* root =
        engine::ContentReader::BuildObject(nlohmann::json::parse(c.description), "case.json", nullptr);
    // Stops here if nothing was built, since the check below dereferences the root.
    if (c.check) ASSERT_NE(root, nullptr);
    else EXPECT_EQ(root, nullptr);
    if (c.error) {
        // The two counts together show that the only error is the expected one, so a mistake
        // cannot set off further lines.
        EXPECT_EQ(CountLog("Error:"), 1) << ::testing::PrintToString(LogLines());
        EXPECT_EQ(CountLog(c.error), 1) << ::testing::PrintToString(LogLines());
    } else {
        EXPECT_EQ(CountLog("Error:"), 0) << ::testing::PrintToString(LogLines());
    }
    if (c.check) c.check(*root);
}

// Override keys read "path:Component[index]": an empty path means the instance's root, and a key
// without a colon changes the object itself, null leaving it out. Ids inside an instance that has
// an id are reached from outside as "a/lid", never as plain "lid", and an override within b cannot
// reach into a. An instance at the root without an id shares its scope with the children added to
// it, so they can name "lid" but cannot define it again; that duplicate builds nothing.
// ObjectLeftOut also clears the link's target, because it names the lid being removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentInstance,
    ::testing::Values(
        InstanceCase{"FieldOverride", R"({"instance": "Parts/Crate", "overrides": {":TestLink": {"count": 7}}})", nullptr,
             [](SceneObject& crate) {
                 EXPECT_EQ(crate.name(), "Crate");
                 EXPECT_EQ(LinkOf(crate).count, 7);
                 // The override gives only the count, so the target still comes from the template
                 // and resolves to this copy's own lid.
                 EXPECT_EQ(LinkOf(crate).target, &Child(crate, "Lid"));
                 EXPECT_EQ(crate.transform().localPosition(), glm::vec3(1, 2, 3));
             }},
        InstanceCase{"NestedObjectAndIndexedComponent",
             R"({"instance": "Parts/Crate", "overrides": {"Lid:TestLink[1]": {"count": 9},
                 "Lid": {"active": false, "transform": {"position": [0, 5, 0]}}}})",
             nullptr,
             [](SceneObject& crate) {
                 SceneObject& lid = Child(crate, "Lid");
                 // Index 1 is the second link: its count goes from 3 to 9, and the first keeps its
                 // 2.
                 EXPECT_EQ(LinkOf(lid, 0).count, 2);
                 EXPECT_EQ(LinkOf(lid, 1).count, 9);
                 EXPECT_FALSE(lid.activeSelf());
                 EXPECT_EQ(lid.transform().localPosition(), glm::vec3(0, 5, 0));
             }},
        InstanceCase{"RootPlacementAndAddedChildren",
             R"({"instance": "Parts/Crate", "name": "Box", "transform": {"scale": [2, 2, 2]}, "children": [
                 {"name": "Extra", "components": [{"type": "TestLink", "fields": {"target": "lid"}}]}]})",
             nullptr,
             [](SceneObject& box) {
                 EXPECT_EQ(box.name(), "Box");
                 // Only the scale was given, so the position stays the template's.
                 EXPECT_EQ(box.transform().localPosition(), glm::vec3(1, 2, 3));
                 EXPECT_EQ(box.transform().localScale(), glm::vec3(2, 2, 2));
                 // Added children come after the template's own: the lid is 0 and Extra is 1.
                 ASSERT_EQ(box.children().size(), 2u);
                 EXPECT_EQ(box.children()[1]->name(), "Extra");
                 EXPECT_EQ(LinkOf(*box.children()[1]).target, &Child(box, "Lid"));
             }},
        InstanceCase{"DerivedTemplate", R"({"instance": "Parts/BigCrate"})", nullptr,
             [](SceneObject& crate) {
                 EXPECT_EQ(crate.name(), "BigCrate");
                 // The value set by the derived template wins over the crate's 1.
                 EXPECT_EQ(LinkOf(crate).count, 10);
                 EXPECT_EQ(LinkOf(crate).target, &Child(crate, "Lid"));
             }},
        InstanceCase{
            "SameTemplateTwiceWithIds",
            R"({"name": "Yard", "components": [{"type": "TestLink", "fields": {"targets": ["a/lid", "b/lid"], "target": "b"}}],
                 "children": [{"instance": "Parts/Crate", "id": "a", "name": "A"}, {"instance": "Parts/Crate", "id": "b", "name": "B"}]})",
            nullptr,
            [](SceneObject& yard) {
                SceneObject &a = Child(yard, "A"), &b = Child(yard, "B");
                ASSERT_EQ(LinkOf(yard).targets.size(), 2u);
                EXPECT_EQ(LinkOf(yard).targets[0], &Child(a, "Lid"));
                EXPECT_EQ(LinkOf(yard).targets[1], &Child(b, "Lid"));
                EXPECT_EQ(LinkOf(yard).target, &b);
                // Both copies carry the same inner id, and each link must stay within its own
                // copy.
                EXPECT_EQ(LinkOf(a).target, &Child(a, "Lid"));
                EXPECT_EQ(LinkOf(b).target, &Child(b, "Lid"));
            }},
        InstanceCase{"ReferenceIntoAnotherInstanceRefused",
             R"({"name": "Yard", "children": [{"instance": "Parts/Crate", "id": "a", "name": "A"},
                 {"instance": "Parts/Crate", "id": "b", "name": "B", "overrides": {":TestLink": {"target": "a/lid"}}}]})",
             R"(no object or component with id "a/lid")",
             [](SceneObject& yard) { EXPECT_EQ(LinkOf(Child(yard, "B")).target, nullptr); }},
        InstanceCase{"InnerIdNotReachedUnqualified",
             R"({"name": "Yard", "components": [{"type": "TestLink", "fields": {"target": "lid"}}],
                 "children": [{"instance": "Parts/Crate", "id": "a"}]})",
             R"(no object or component with id "lid")",
             [](SceneObject& yard) { EXPECT_EQ(LinkOf(yard).target, nullptr); }},
        InstanceCase{"DuplicateIdInOneScope", R"({"instance": "Parts/Crate", "children": [{"name": "Spare", "id": "lid"}]})",
             "is already used by", nullptr},
        InstanceCase{
            "UnknownOverridePathNamed",
            R"({"name": "Yard", "children": [{"instance": "Parts/Crate", "overrides": {"Lidd:TestLink": {"count": 5}}}]})",
            R"(case.json: Yard/Crate: override "Lidd:TestLink": no object "Lidd")",
            [](SceneObject& yard) { EXPECT_EQ(LinkOf(Child(yard, "Crate/Lid")).count, 2); }},
        InstanceCase{"UnknownOverrideComponentNamed",
             R"({"instance": "Parts/Crate", "overrides": {"Lid:TestLink[2]": {"count": 5}}})",
             R"(case.json: Crate/Lid: override "Lid:TestLink[2]": no component "TestLink[2]")",
             [](SceneObject& crate) { EXPECT_EQ(crate.GetComponentsInChildren<Link>(true).size(), 3u); }},
        InstanceCase{"ObjectLeftOut",
             R"({"instance": "Parts/Crate", "overrides": {"Lid": null, ":TestLink": {"target": null}}})", nullptr,
             [](SceneObject& crate) { EXPECT_TRUE(crate.children().empty()); }},
        InstanceCase{"SceneObjectInstanced", R"({"instance": {"scene": "Shop", "path": "Hall/Counter"}, "name": "Till"})",
             nullptr,
             [](SceneObject& till) {
                 EXPECT_EQ(till.name(), "Till");
                 EXPECT_EQ(LinkOf(till).count, 4);
                 // The link named the counter's own id, which now means the renamed copy.
                 EXPECT_EQ(LinkOf(till).target, &till);
             }},
        InstanceCase{"TemplateInstancingItself",
             R"({"name": "Yard", "children": [{"instance": "Parts/Loop"}, {"name": "After"}]})",
             "instances itself: template Parts/Loop → template Parts/Loop",
             [](SceneObject& yard) {
                 // The looping child is left out entirely, so "After" moves up to index 0. In the
                 // Ping and Pong case the outer object is still built, and only the child leading
                 // back to it is missing.
                 ASSERT_EQ(yard.children().size(), 1u);
                 EXPECT_EQ(yard.children()[0]->name(), "After");
             }},
        InstanceCase{"TemplatesInstancingEachOther", R"({"instance": "Parts/Ping", "name": "Top"})",
             "instances itself: template Parts/Ping → template Parts/Pong → template Parts/Ping",
             [](SceneObject& top) { EXPECT_TRUE(top.children().empty()); }},
        InstanceCase{"FanOutBounded", R"({"instance": "Parts/Fan0"})", "the instances write out more than 20000 objects",
             [](SceneObject& fan) { EXPECT_LE(fan.GetComponentsInChildren<engine::Transform>(true).size(), 20000u); }}),
    [](const ::testing::TestParamInfo<InstanceCase>& info) { return std::string(info.param.name); });

}  // namespace
