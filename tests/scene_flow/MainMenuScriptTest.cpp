/*
 * Checks the main menu script by calling the methods behind its buttons. The start and play calls
 * are judged by the state of animators and objects, the level buttons by the scene the loader
 * reports loading, and exit by the engine's quit request.
 */
#include <string>

#include "engine/Animator.hpp"
#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "game/UIManagerScript.hpp"
#include "tests/scene_flow/SceneFlowFixture.hpp"

namespace {

using Game::UIManagerScript;

class MainMenuScript : public zuv::test::SceneFlowFixture {
protected:
    // The exit button starts inactive and the panel's animator disabled, so the tests can see the
    // script turn them on. The script gets no pointer to the panel and has to find it in the
    // scene.
    void SetUp() override {
        SceneFlowFixture::SetUp();
        menu = engine::SceneObject::Create("Menu")->AddComponent<UIManagerScript>();
        menu->startButton = engine::SceneObject::Create("StartButton")->AddComponent<engine::Animator>();
        menu->exitButton = engine::SceneObject::Create("ExitButton");
        menu->exitButton->SetActive(false);
        panel = engine::SceneObject::Create("Panel_level")->AddComponent<engine::Animator>();
        panel->set_enabled(false);
    }
    UIManagerScript* menu = nullptr;
    engine::Animator* panel = nullptr;
};

TEST_F(MainMenuScript, StartHidesTheStartButtonAndSlidesInTheLevelPanelAndPlayBringsItBack) {
    menu->StartGame();
    EXPECT_TRUE(menu->startButton->GetBool("isHidden"));
    EXPECT_TRUE(panel->enabled());
    menu->Play();
    EXPECT_EQ(menu->startButton->currentState(), "btn_start_slide_in");
    EXPECT_TRUE(menu->exitButton->activeSelf());
}

// Button numbers and scene names do not line up: 1 opens MenuScene, 2 and 3 open level1 and
// level2, 4 to 8 open the level with their own number, and 9 and 10 both open load9. The log is
// checked and not the active scene, because a target absent from the build falls back to the first
// scene.
TEST_F(MainMenuScript, EachLevelButtonSwitchesToItsScene) {
    struct Case {
        // A lambda without captures converts to this plain function pointer, and taking the menu
        // as an argument lets each case press whichever menu is current.
        void (*press)(UIManagerScript&);
        const char* scene;
    };
    const Case cases[] = {{[](UIManagerScript& m) { m.StartLevel1(); }, "MenuScene"},
                          {[](UIManagerScript& m) { m.StartLevel2(); }, "level1"},
                          {[](UIManagerScript& m) { m.StartLevel3(); }, "level2"},
                          {[](UIManagerScript& m) { m.StartLevel4(); }, "level4"},
                          {[](UIManagerScript& m) { m.StartLevel5(); }, "level5"},
                          {[](UIManagerScript& m) { m.StartLevel6(); }, "level6"},
                          {[](UIManagerScript& m) { m.StartLevel7(); }, "level7"},
                          {[](UIManagerScript& m) { m.StartLevel8(); }, "level8"},
                          {[](UIManagerScript& m) { m.StartLevel9(); }, "load9"},
                          {[](UIManagerScript& m) { m.StartLevel10(); }, "load9"}};
    for (const Case& c : cases) {
        ClearLog();
        c.press(*menu);
        EXPECT_GT(FramesUntilComplete(), 0) << c.scene;
        EXPECT_EQ(CountLog(std::string("Load target scene: ") + c.scene), 1) << c.scene;
        menu = engine::SceneObject::Create("Menu")->AddComponent<UIManagerScript>();  // the old one went with its scene
    }
}

TEST_F(MainMenuScript, ExitQuits) {
    menu->ExitGame();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
