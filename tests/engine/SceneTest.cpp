/*
 * Checks how scenes are loaded, unloaded, created and made active, how faulty scene files are
 * reported, and how a scene keeps its roots in order. The fixture boots the engine and registers
 * three callbacks that write into one shared list, so a test can compare the whole sequence of
 * notifications at once. Loads and unloads are requested first and take effect in a later Step,
 * which is why the expectations about them follow one.
 */
#include <string>
#include <vector>

#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;
using ::testing::ElementsAre;

// The callbacks are free functions with no fixture to write into, so the list lives at namespace
// scope. It outlasts a single test, hence the clear in SetUp.
std::vector<std::string> events;

void OnLoaded(Scene s, LoadSceneMode m) { events.push_back("loaded " + s.name() + " " + engine::EnumToString(m)); }
// Records only whether the handle is non-zero, so "unloaded 1" does not tell which scene went.
void OnUnloaded(Scene s) { events.push_back("unloaded " + std::to_string(s.handle() != 0)); }
void OnActive(Scene, Scene next) { events.push_back("active " + next.name()); }

class Scenes : public zuv::test::EngineFixture {
protected:
    // The callbacks are added after Boot, so the loading of the first scene leaves no lines and
    // each expected list starts with the test's own actions.
    void SetUp() override {
        EngineFixture::SetUp();
        Boot();
        events.clear();
        SceneManager::add_sceneLoaded(&OnLoaded);
        SceneManager::add_sceneUnloaded(&OnUnloaded);
        SceneManager::add_activeSceneChanged(&OnActive);
    }
    // Removal comes before the base teardown, so scene changes made there are not recorded.
    void TearDown() override {
        SceneManager::remove_sceneLoaded(&OnLoaded);
        SceneManager::remove_sceneUnloaded(&OnUnloaded);
        SceneManager::remove_activeSceneChanged(&OnActive);
        EngineFixture::TearDown();
    }
};

TEST_F(Scenes, SceneListStartsWithInitScene) {
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(0), "InitScene");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "InitScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    // An index outside the list gives an empty name, and an unknown scene name gives null instead
    // of an operation.
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(99), "");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(Scenes, SingleLoadHeldAtNinetyPercentUntilActivationIsAllowed) {
    auto* kept = SceneObject::Create("Kept");
    SceneObject::DontDestroyOnLoad(kept);
    // A Ref turns false once its object is destroyed, so it can be asked after the load whether
    // Boot is gone; a raw pointer could not.
    engine::Ref<SceneObject> boot = SceneObject::Find("Boot");
    auto load = SceneManager::LoadSceneAsync("First");
    // Must be set before the first Step, since one Step is enough to finish a load that is not
    // held back.
    load->set_allowSceneActivation(false);
    Step(3);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(boot);
    load->set_allowSceneActivation(true);
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(boot);
    EXPECT_NE(SceneObject::Find("Kept"), nullptr);
    EXPECT_NE(SceneObject::FindWithTag("MainCamera"), nullptr);
    // On a single load the old scene is unloaded first, then a scene with an empty name is
    // announced as active, then First; the loaded callback comes last, when First is already
    // active.
    EXPECT_THAT(events, ElementsAre("unloaded 1", "active ", "active First", "loaded First Single"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, AdditiveLoadUnloadCreateAndSetActive) {
    auto load = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "InitScene");
    Scene made = SceneManager::CreateScene("Made");
    EXPECT_TRUE(made.isLoaded());
    // A scene made at run time has no place in the build list, hence -1.
    EXPECT_EQ(made.buildIndex(), -1);
    EXPECT_TRUE(SceneManager::SetActiveScene(made));
    // New objects go into the active scene, so Placed lands in Made and not in InitScene.
    auto* placed = SceneObject::Create("Placed");
    EXPECT_EQ(placed->scene(), made);
    auto unload = SceneManager::UnloadSceneAsync("Second");
    ASSERT_NE(unload, nullptr);
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneObject::Find("SecondRoot"), nullptr);
    EXPECT_THAT(events, ElementsAre("loaded Second Additive", "active Made", "unloaded 1"));
}

TEST_F(Scenes, BrokenFilesAreReportedWithFileAndPlace) {
    SceneManager::LoadScene("Broken");
    Step();
    // The text searched for stops after the line number, leaving the parser's own wording free to
    // change.
    EXPECT_EQ(CountLog("Error: scenes/Broken.json:2:"), 1) << ::testing::PrintToString(LogLines());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    // Without this the count of "Error:" at the end would include the line from Broken.
    ClearLog();
    SceneManager::LoadScene("Mixed");
    Step();
    // An unknown component costs only itself: its object Bad is still built, and so are the
    // objects before and after it.
    EXPECT_EQ(CountLog("scenes/Mixed.json: Bad: components[0]: unknown component type \"NoSuchType\""), 1);
    EXPECT_NE(SceneObject::Find("Before"), nullptr);
    EXPECT_NE(SceneObject::Find("Bad"), nullptr);
    EXPECT_NE(SceneObject::Find("After"), nullptr);
    EXPECT_EQ(CountLog("Error:"), 1) << ::testing::PrintToString(LogLines());
}

// Which of two holders a reference to a repeated id meant cannot be told: the scene loads
// empty, as one that cannot be read, and the next load goes on as usual.
TEST_F(Scenes, ARepeatedIdLoadsTheSceneEmpty) {
    SceneManager::LoadScene("RepeatedIds");
    Step();
    EXPECT_THAT(LogLines(), ::testing::Contains("Error: scenes/RepeatedIds.json: Options: Camera: the id \"button\" is "
                                                "already used by Menu/Play; nothing of the file is built"));
    EXPECT_EQ(CountLog("Error:"), 1) << ::testing::PrintToString(LogLines());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "RepeatedIds");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(SceneObject::Find("Menu"), nullptr);
    SceneManager::LoadScene("Mixed");
    Step();
    EXPECT_NE(SceneObject::Find("After"), nullptr);
}

}  // namespace

namespace {

std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (SceneObject* root : scene.GetRootGameObjects()) names.push_back(root->name());
    return names;
}

// Roots destroyed in any order leave the others in order, with their indexes, however many go.
TEST_F(Scenes, RootsKeepTheirOrderAndIndexesAsOthersAreDestroyed) {
    const Scene scene = SceneManager::GetActiveScene();
    // The scene may already hold roots, so counts and indexes below are relative to this number.
    const int before = scene.rootCount();
    std::vector<SceneObject*> made;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) made.push_back(SceneObject::Create(name));
    // Takes out a, c and d, leaving b, e and f. Only made[1], made[4] and made[5] may be used
    // after the Step.
    for (int i : {0, 2, 3}) SceneObject::Destroy(made[i]);
    Step();
    EXPECT_EQ(scene.rootCount(), before + 3);
    auto names = RootNames(scene);
    EXPECT_THAT(std::vector<std::string>(names.end() - 3, names.end()), ElementsAre("b", "e", "f"));
    EXPECT_EQ(made[4]->transform().GetSiblingIndex(), before + 1);
    // Moving f to the first of the new places pushes b and e up by one, so b ends at before + 1; g
    // is then appended at the end.
    made[5]->transform().SetSiblingIndex(before);
    SceneObject::Create("g");
    names = RootNames(scene);
    EXPECT_THAT(std::vector<std::string>(names.end() - 4, names.end()), ElementsAre("f", "b", "e", "g"));
    EXPECT_EQ(made[1]->transform().GetSiblingIndex(), before + 1);
}

}  // namespace
