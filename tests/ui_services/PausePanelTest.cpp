#include <glm/vec2.hpp>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Animator.hpp"
#include "engine/Gamepad.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/PauseButton.hpp"
#include "ui_services/PausePanel.hpp"

namespace {

using engine::SleepTimeout;
using ZUV::PauseManager;
using ZUV::PausePanel;

// The scene "PausePanel": a pause panel following the back key, a pause button, a pause
// toggle, and a resume button inside the panel.
class PausePanelTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        engine::Screen::set_sleepTimeout(InitialSleepTimeout());
        LoadPauseScene();
        Step();  // Start hides the panel
    }

    virtual int InitialSleepTimeout() const { return SleepTimeout::SystemSetting; }

    void LoadPauseScene() {
        engine::SceneManager::LoadScene("PausePanel");
        Step();
        panel = engine::SceneObject::Find("Pause")->GetComponent<PausePanel>();
    }
    // Past the 0.2 s animation.
    void Settle() { Advance(0.25); }
    void Tap(const char* name) {
        ASSERT_TRUE(Click(engine::SceneObject::Find(name)));
        Step();
    }
    bool Shown() const { return panel->isVisible() && panel->pannel->gameObject().activeSelf(); }
    bool Hidden() const { return !panel->isVisible() && !panel->pannel->gameObject().activeSelf(); }

    PausePanel* panel = nullptr;
};

TEST_F(PausePanelTest, TheBackKeyPausesAndShowsThePanelThenResumesAndHidesIt) {
    ASSERT_TRUE(Hidden());
    PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Settle();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(panel->pannel->localScale().x, 1);

    PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(panel->pannel->gameObject().activeSelf()) << "hiding is animated";
    Settle();
    EXPECT_TRUE(Hidden());
}

TEST_F(PausePanelTest, AGamepadsStartPausesAndResumesEvenWhereTheBackKeyDoesNot) {
    const engine::KeyCode start = engine::Gamepad::KeyFor(engine::GamepadButton::Start);
    PressKey(start);
    Step();
    EXPECT_TRUE(PauseManager::IsPaused());
    PressKey(start);
    Step();
    EXPECT_FALSE(PauseManager::IsPaused());

    panel->set_enabled(false);
    panel->show_on_esc = false;
    panel->set_enabled(true);
    PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(PauseManager::IsPaused()) << "the back key is not the panel's";
    PressKey(start);
    Step();
    EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, ThePanelFollowsThePauseExceptDuringAFullscreenAdvert) {
    PauseManager::SetPause(true);
    Settle();
    EXPECT_TRUE(Shown());
    PauseManager::SetPause(false);
    Settle();
    EXPECT_TRUE(Hidden());

    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(true);
    PauseManager::SetPause(true);
    Settle();
    EXPECT_TRUE(Hidden());
    EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, ATapOutsideThePanelResumesTheGame) {
    PauseManager::SetPause(true);
    Settle();
    Tap("Blocker");
    EXPECT_FALSE(PauseManager::IsPaused());
    Settle();
    EXPECT_TRUE(Hidden());
}

TEST_F(PausePanelTest, SwitchingAPausedPanelOffResumesTheGameAndLetsTheScreenSleep) {
    PauseManager::SetPause(true);
    Settle();
    ASSERT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::SystemSetting);

    panel->gameObject().SetActive(true);
    EXPECT_FALSE(panel->isVisible());
    PauseManager::SetPause(true);
    Settle();
    engine::SceneManager::LoadScene("First");  // a scene change while paused
    Step();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::SystemSetting);
}

TEST_F(PausePanelTest, APauseBeforeThePanelsFirstFrameStillShowsIt) {
    engine::SceneManager::LoadScene("PausePanel");
    Step();
    panel = engine::SceneObject::Find("Pause")->GetComponent<PausePanel>();
    PauseManager::SetPause(true);
    Step();  // the panel's first frame
    Settle();
    EXPECT_TRUE(Shown());
}

TEST_F(PausePanelTest, TheSystemsPauseHoldsTheGameOnlyWhenThePanelDoesNotIgnoreIt) {
    auto& world = engine::World::Get();
    world.SendApplicationPause(true);
    EXPECT_TRUE(panel->isVisible()) << "the system's pause pauses the game in any case";
    world.SendApplicationPause(false);
    EXPECT_FALSE(PauseManager::IsPaused());

    panel->IgnoreApplicationPause(false);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    EXPECT_TRUE(PauseManager::IsPaused()) << "the panel paused the game itself";
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(PausePanelTest, PauseButtonsSetAndToggleThePause) {
    Tap("PauseButton");
    EXPECT_TRUE(PauseManager::IsPaused());
    Settle();
    Tap("Resume");
    EXPECT_FALSE(PauseManager::IsPaused());
    Tap("PauseToggle");
    EXPECT_TRUE(PauseManager::IsPaused());
    Tap("PauseToggle");
    EXPECT_FALSE(PauseManager::IsPaused());

    // A button that outlives its handler no longer reaches it.
    auto* button = engine::SceneObject::Find("PauseButton");
    engine::SceneObject::Destroy(button->GetComponent<ZUV::PauseButton>());
    Step();
    Tap("PauseButton");
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, AButtonAnimatesOnUnscaledTimeAndCentresItsPivotInPlace) {
    const auto* button = engine::SceneObject::Find("PauseButton");
    EXPECT_EQ(button->GetComponent<engine::Animator>()->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    const auto* rect = button->GetComponent<engine::UiRect>();
    EXPECT_EQ(rect->pivot, glm::vec2(0.5f, 0.5f));
    // Authored with its pivot at the upper-left corner at (100, 50), 80 × 40, scaled twice.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(180, 10));

    const auto* toggle = engine::SceneObject::Find("PauseToggle")->GetComponent<engine::UiRect>();
    EXPECT_EQ(toggle->pivot, glm::vec2(0, 1)) << "center_pivot off";
}

// The screen never sleeps while the panel is shown, and sleeps as before once it is hidden;
// a device set never to sleep is left alone.
class PausePanelSleepTest : public PausePanelTest, public ::testing::WithParamInterface<int> {
protected:
    int InitialSleepTimeout() const override { return GetParam(); }
};

TEST_P(PausePanelSleepTest, TheScreenStaysAwakeWhileThePanelIsShown) {
    PauseManager::SetPause(true);
    EXPECT_EQ(engine::Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(panel->defaultSleepTimeout, GetParam());
    PauseManager::SetPause(false);
    EXPECT_EQ(engine::Screen::sleepTimeout(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Timeouts, PausePanelSleepTest,
                         ::testing::Values(SleepTimeout::SystemSetting, 30, SleepTimeout::NeverSleep));

}  // namespace
