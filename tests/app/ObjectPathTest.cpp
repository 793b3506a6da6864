/*
 * Checks how object paths parse into steps and which scene object those steps reach. The fixture
 * boots an engine, the tests build small hierarchies in it, and each look-up parses its path and
 * searches the objects as they stand at that moment. A path that fits nothing gives null, while an
 * unknown type throws.
 */
#include <gtest/gtest.h>

#include "app/ObjectPath.hpp"
#include "engine/Camera.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using app::ObjectPath;
using engine::SceneObject;

TEST(ObjectPathParse, NamesFromARootAndReferencesToFollow) {
    using Step = ObjectPath::Step;
    EXPECT_EQ(ObjectPath::Parse("Canvas")->steps(), (std::vector<Step>{{"Canvas", "", "", {}}}));
    EXPECT_EQ(ObjectPath::Parse("Canvas/Main Menu/Play")->steps(),
              (std::vector<Step>{{"Canvas", "", "", {}}, {"Main Menu", "", "", {}}, {"Play", "", "", {}}}));
    EXPECT_EQ(ObjectPath::Parse("Canvas/Main Menu/Play")->text(), "Canvas/Main Menu/Play");
    // A step holds an object name, a component type, a field and an optional index. Here
    // "@Race.points[-1]" becomes {"", "Race", "points", -1}: no name, and an index counted from
    // the end.
    EXPECT_EQ(ObjectPath::Parse("Race/@Race.points[-1]/@Point.label/Text")->steps(),
              (std::vector<Step>{
                  {"Race", "", "", {}}, {"", "Race", "points", -1}, {"", "Point", "label", {}}, {"Text", "", "", {}}}));
    EXPECT_EQ(ObjectPath::Parse("@Camera/Label")->steps(),
              (std::vector<Step>{{"", "Camera", "", {}}, {"Label", "", "", {}}}));
    // A type without a field may only open a path, and a type with a field may only follow another
    // step, so "@Race.points" and "Race/@Race" both fail.
    for (const char* bad :
         {"", "/", "/Canvas", "Canvas/", "Canvas//Play", "@Race.points", "@", "@Race[0]", "Race/@Race", "Race/@.points",
          "Race/@Race.points[]", "Race/@Race.points[x]", "Race/@Race.points.a", "Race/@Race.points[0][1]"})
        EXPECT_FALSE(ObjectPath::Parse(bad)) << bad;
}

class ObjectPathTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot();
    }
    static SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->transform() : nullptr);
    }
    // Parse's result is dereferenced unchecked, so pass well-formed paths only.
    static SceneObject* Find(const char* path) { return ObjectPath::Parse(path)->Find(); }
};

TEST_F(ObjectPathTest, FindsObjectsInactiveOnesIncluded) {
    SceneObject* canvas = Make("Canvas");
    SceneObject* menu = Make("Menu", canvas);
    SceneObject* play = Make("Play", menu);
    menu->SetActive(false);
    EXPECT_EQ(Find("Canvas"), canvas);
    EXPECT_EQ(Find("Canvas/Menu/Play"), play);
    EXPECT_EQ(Find("Menu"), nullptr) << "a path starts at a root";
    EXPECT_EQ(Find("Canvas/Play"), nullptr);
    EXPECT_EQ(Find("Canvas/Menu/Play/More"), nullptr);
}

// Siblings may share a name; the path is followed into each of them in order.
TEST_F(ObjectPathTest, TriesEverySiblingOfTheSameName) {
    SceneObject* first = Make("Panel");
    Make("Button", first);
    SceneObject* second = Make("Panel");
    // The first Panel has a Button too, but no Label under it, so the search has to back out and
    // try the second Panel.
    SceneObject* label = Make("Label", Make("Button", second));
    EXPECT_EQ(Find("Panel/Button/Label"), label);
    EXPECT_EQ(Find("Panel"), first);
}

TEST_F(ObjectPathTest, LooksInTheLoadedScenesThenAmongThePersistentObjects) {
    SceneObject* kept = Make("ServiceContainer");
    SceneObject::DontDestroyOnLoad(kept);
    SceneObject* canvas = Make("ServiceCanvas", kept);
    EXPECT_EQ(Find("ServiceContainer/ServiceCanvas"), canvas);
    // This one has no children, so the longer path below must go past it to the persistent object.
    SceneObject* local = Make("ServiceContainer");
    EXPECT_EQ(Find("ServiceContainer"), local) << "the scene's own object first";
    EXPECT_EQ(Find("ServiceContainer/ServiceCanvas"), canvas) << "and on to the persistent one when the path needs it";
}

// "@Type" is the first active carrier whose rest of the path leads somewhere.
TEST_F(ObjectPathTest, ATypeStartsAtTheFirstActiveObjectCarryingIt) {
    // Made first, so it would win if inactive carriers counted.
    SceneObject* hidden = Make("Hidden");
    hidden->AddComponent<engine::Camera>();
    hidden->SetActive(false);
    // The carrier sits below a root, since a type start is not bound to roots as a name is.
    SceneObject* first = Make("First", Make("Root"));
    first->AddComponent<engine::Camera>();
    SceneObject* second = Make("Second");
    second->AddComponent<engine::Camera>();
    SceneObject* label = Make("Label", second);
    EXPECT_EQ(Find("@Camera"), first);
    EXPECT_EQ(Find("@Camera/Label"), label);
    EXPECT_EQ(Find("@Camera/None"), nullptr);
    EXPECT_THROW(Find("@NoSuchType"), std::invalid_argument);
}

TEST_F(ObjectPathTest, ForgetsDestroyedObjectsAndAnEngineThatIsGone) {
    SceneObject* gone = Make("Gone");
    SceneObject::Destroy(gone);
    // The look-up comes after a step, once the destruction has been carried out.
    Step();
    EXPECT_EQ(Find("Gone"), nullptr);
    Make("Here");
    engine::World::Shutdown();
    EXPECT_EQ(Find("Here"), nullptr);
    engine::World::Create({contentDir().string(), nullptr});
}

}  // namespace
