/*
 * Builds object trees from JSON text and from templates and checks how fields, references and
 * placement arrive. A test component with one field of each kind is registered by name, so the
 * content can ask for it as "TestWiring". Tests on wiring go through Build and then compare the
 * live components with the text, while problems are counted in the log that the engine fixture
 * collects.
 */
#include <memory>

#include "engine/ContentReader.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Ref;
using engine::SceneObject;

// In the text an id stands for each of the three references: object takes the object itself,
// transformOf the transform of the object with that id, and peer a component that has its own id.
// The prefab is given by resource name.
struct Wiring : engine::Component {
    Ref<SceneObject> object;
    Ref<engine::Transform> transformOf;
    Ref<Wiring> peer;
    std::shared_ptr<engine::ObjectTemplate> prefab;
    int count = 0;
    float speed = 0;
};

class Content : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The lookup keeps a later SetUp from registering the same name a second time.
        if (!engine::TypeRegistry::Find("TestWiring"))
            engine::TypeRegistry::RegisterComponent<Wiring>("TestWiring")
                .Field("object", &Wiring::object)
                .Field("transformOf", &Wiring::transformOf)
                .Field("peer", &Wiring::peer)
                .Field("prefab", &Wiring::prefab)
                .Field("count", &Wiring::count)
                .Field("speed", &Wiring::speed);
    }
    // The text must be valid JSON, because json::parse throws otherwise. The name "wiring.json" is
    // what the error lines begin with.
    SceneObject* Build(const char* text) {
        return engine::ContentReader::BuildObject(nlohmann::json::parse(text), "wiring.json", nullptr);
    }
};

TEST_F(Content, ReferencesAndResourcesResolveWithinTheFile) {
    // "first" names "leaf" and "second" before either appears in the text, and "second" points
    // back at "first", so references have to work forwards and in a circle.
    SceneObject* root = Build(R"({"name": "Root", "components": [
        {"type": "TestWiring", "id": "first", "fields": {"object": "leaf", "transformOf": "leaf",
            "peer": "second", "prefab": "Crate", "count": 3, "speed": 1.5}}],
      "children": [{"name": "Leaf", "id": "leaf", "components": [
        {"type": "TestWiring", "id": "second", "fields": {"peer": "first", "object": null}}]}]})");
    ASSERT_NE(root, nullptr);
    // The null given for "object" is a valid empty reference and must not be logged.
    EXPECT_TRUE(LogLines().empty()) << ::testing::PrintToString(LogLines());
    auto* first = root->GetComponent<Wiring>();
    SceneObject* leaf = &root->transform().GetChild(0)->gameObject();
    auto* second = leaf->GetComponent<Wiring>();
    EXPECT_EQ(first->object, leaf);
    EXPECT_EQ(first->transformOf, &leaf->transform());
    EXPECT_EQ(first->peer, second);
    EXPECT_EQ(second->peer, first);
    // Comparing the pointers shows that the field holds the same template that Load returns, not a
    // copy of it.
    EXPECT_EQ(first->prefab, engine::Resources::Load<engine::ObjectTemplate>("Crate"));
    EXPECT_EQ(first->count, 3);
    EXPECT_FLOAT_EQ(first->speed, 1.5f);
}

TEST_F(Content, EachBadFieldIsOneErrorAndTheOthersStillLoad) {
    // Five fields are bad: an unknown id, a missing resource, text for an integer, text for a
    // float and a name that was never registered. The null peer is fine and adds no error, and the
    // second component must still get its 7.
    SceneObject* root = Build(R"({"name": "Root", "components": [{"type": "TestWiring", "fields": {
        "object": "nobody", "prefab": "Missing", "count": "many", "speed": "fast", "extra": 1,
        "peer": null}}, {"type": "TestWiring", "fields": {"count": 7}}]})");
    auto components = root->GetComponents<Wiring>();
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[1]->count, 7);
    EXPECT_EQ(CountLog("Error:"), 5) << ::testing::PrintToString(LogLines());
    // With the total of five above, one line for each of these names leaves no room for a stray
    // error.
    for (const char* field : {"object", "prefab", "count", "speed", "extra"})
        EXPECT_EQ(CountLog(std::string("wiring.json: Root: TestWiring.") + field + ": "), 1) << field;
}

TEST_F(Content, TemplatesInstantiateUnderAParentWithLocalPlacement) {
    auto prefab = engine::Resources::Load<engine::ObjectTemplate>("Crate");
    ASSERT_NE(prefab, nullptr);
    auto* parent = SceneObject::Create("Parent");
    // Moving the parent to x = 10 makes local and world positions differ: the crate keeps (1, 2,
    // 3) locally and lands at (11, 2, 3), and its lid is 2 higher at (11, 4, 3).
    parent->transform().set_position({10, 0, 0});
    SceneObject* crate = prefab->Instantiate(&parent->transform());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->parent(), parent);
    EXPECT_EQ(crate->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(crate->transform().position(), glm::vec3(11, 2, 3));
    EXPECT_EQ(crate->transform().Find("Lid")->position(), glm::vec3(11, 4, 3));
    EXPECT_NE(prefab->Instantiate(), prefab->Instantiate()) << "every instance is new";
}

}  // namespace
