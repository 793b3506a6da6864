/*
 * Exercises the way into the developer menu: taps on a hidden spot gather into a timed series, a
 * full series loads the menu scene with its access gate, and the right code opens the menu. Most
 * tests go the whole way with clicks and frames, while two open AccessGateWindow with a callback
 * to look at the code check alone. The count of wrong codes and the lock outlast a single gate
 * window, so they carry over to the next gate opened in the same test. A second fixture repeats
 * the tap checks for a spot on a collider.
 */
#include <vector>

#include "devmenu/AccessGateWindow.hpp"
#include "engine/Collider.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/devmenu/DevMenuFixture.hpp"

namespace {

using ZUV::HiddenInformation;
using ZUV::Utility::AccessGateWindow;

class HiddenInformationTest : public zuv::test::DevMenuFixture {};

TEST_F(HiddenInformationTest, SixTapsWithinTheSeriesOpenTheGateInTheMenuScene) {
    Tap(5);
    // Idle frames after the fifth tap show that the scene stays as it is, so the sixth tap alone
    // makes the difference.
    Step(3);
    EXPECT_EQ(ActiveScene(), "InitScene");
    EXPECT_EQ(Named("AccessGate"), nullptr);
    Tap(1);
    Step(2);
    EXPECT_EQ(ActiveScene(), HiddenInformation::kSceneName);
    EXPECT_NE(Named("AccessGate"), nullptr);
    EXPECT_NE(Named("Camera"), nullptr);
}

TEST_F(HiddenInformationTest, TapsSpreadOverMoreThanTheSeriesStartANewSeries) {
    Tap(3);
    Advance(HiddenInformation::kSeriesSeconds + 1);  // the series is cleared after its eighth second
    EXPECT_EQ(spot->clicksInRow, 0);
    Tap(3);
    Step(2);
    EXPECT_EQ(ActiveScene(), "InitScene");
    EXPECT_EQ(spot->clicksInRow, 3);
    // The three taps just before are still in the series, so 3 + 3 reaches the six needed.
    Tap(3);
    Step(2);
    EXPECT_EQ(ActiveScene(), HiddenInformation::kSceneName);
}

TEST_F(HiddenInformationTest, AnInactiveSpotCountsNothing) {
    spot->active = false;
    Tap(6);
    Step(2);
    EXPECT_EQ(spot->clicksInRow, 0);
    EXPECT_EQ(ActiveScene(), "InitScene");
}

TEST_F(HiddenInformationTest, AWrongCodeLeavesTheGateShutAndIsNeverLogged) {
    OpenGate();
    Enter("1234");
    EXPECT_NE(Named("AccessGate"), nullptr);
    EXPECT_EQ(Named("HiddenMenu"), nullptr);
    EXPECT_EQ(CountLog("Access gate: wrong code"), 1);
    EXPECT_EQ(CountLog("1234"), 0);
    // The field is emptied after a wrong code, ready for the next try.
    EXPECT_EQ(Named("InputField")->GetComponent<engine::InputField>()->text(), "");
}

TEST_F(HiddenInformationTest, TheSettingsCodeOpensTheMenuAndIsNeverLogged) {
    // Changed before the gate opens, so that the code OpenMenu normally types is now a wrong one.
    ZUV::ZUVSettings::settings().hidden_menu_access_code = "5150";
    OpenGate();
    Enter("7729");
    EXPECT_NE(Named("AccessGate"), nullptr);
    Enter("5150");
    Step();
    EXPECT_EQ(Named("AccessGate"), nullptr);
    EXPECT_NE(Named("HiddenMenu"), nullptr);
    EXPECT_TRUE(HiddenInformation::isOpened());
    EXPECT_EQ(CountLog("5150"), 0);
}

TEST_F(HiddenInformationTest, CancelGoesBackToTheSceneLeft) {
    OpenGate();
    Click(Named("Cancel"));
    Step(3);
    EXPECT_EQ(ActiveScene(), "InitScene");
}

TEST_F(HiddenInformationTest, FiveWrongCodesLockTheGateForThirtySecondsOfRealTime) {
    OpenGate();
    for (int i = 0; i < AccessGateWindow::kMaxWrongCodes; ++i) Enter("0000");
    EXPECT_TRUE(AccessGateWindow::IsLocked());
    // The right code is refused too while the lock holds.
    Enter("7729");
    EXPECT_EQ(Named("HiddenMenu"), nullptr);
    EXPECT_EQ(CountLog("Access gate: locked"), 2);
    // Real time, not game time: a stopped game does not shorten the lock.
    engine::Time::set_timeScale(0);
    // One second short of the full time the lock still holds. The second added below brings the
    // clock to exactly kLockSeconds, where the lock ends, so the tries refused in between have not
    // made it longer.
    clock().AddRealTime(AccessGateWindow::kLockSeconds - 1);
    Step();
    Enter("7729");
    EXPECT_EQ(Named("HiddenMenu"), nullptr);
    clock().AddRealTime(1);
    Step();
    EXPECT_FALSE(AccessGateWindow::IsLocked());
    Enter("7729");
    Step();
    EXPECT_NE(Named("HiddenMenu"), nullptr);
}

TEST_F(HiddenInformationTest, TheLockOutlivesTheGateThatCountedIt) {
    OpenGate();
    // One short of the limit. The last wrong code goes into a second gate, which locks only if the
    // count was kept when the first gate was cancelled.
    for (int i = 0; i < AccessGateWindow::kMaxWrongCodes - 1; ++i) Enter("0000");
    Click(Named("Cancel"));
    Step(3);
    HiddenInformation::ShowAccessWindow();  // the scene left has come back without the test's spot
    ASSERT_GE(FramesUntil([] { return Named("Enter") != nullptr; }, 10), 0);
    Enter("0000");
    EXPECT_TRUE(AccessGateWindow::IsLocked());
}

TEST_F(HiddenInformationTest, ARightCodeStartsTheWrongCountAgain) {
    bool opened = false;
    const auto gate = AccessGateWindow::Open("7729", [&](const std::string&) { opened = true; }, "", false);
    for (int i = 0; i < AccessGateWindow::kMaxWrongCodes - 1; ++i) {
        gate->passwordInput->set_text("1");
        gate->CheckValidPassword();
    }
    gate->passwordInput->set_text("7729");
    gate->CheckValidPassword();
    EXPECT_TRUE(opened);
    // With the four wrong codes from before this would be the fifth and would lock the gate, had
    // the right code not set the count back to zero.
    gate->passwordInput->set_text("1");
    gate->CheckValidPassword();
    EXPECT_FALSE(AccessGateWindow::IsLocked());
}

TEST_F(HiddenInformationTest, CodesOfAnotherLengthOrEmptyAreRefused) {
    int opened = 0;
    const auto gate = AccessGateWindow::Open("7729", [&](const std::string&) { ++opened; }, "", false);
    // Empty, too short, too long, and the right length with a wrong last digit. Four tries stay
    // below the limit of five, so the refusals come from the comparison and not from the lock.
    for (const char* code : {"", "772", "77290", "7728"}) {
        gate->passwordInput->set_text(code);
        gate->CheckValidPassword();
    }
    EXPECT_EQ(opened, 0);
    // A gate set up with an empty code must not open for a field left empty, although the two
    // texts are equal.
    const auto empty = AccessGateWindow::Open("", [&](const std::string&) { ++opened; }, "", false);
    empty->CheckValidPassword();
    EXPECT_EQ(opened, 0);
}

// A spot on a world object: its collider takes the taps, the screen's UI not involved.
class HiddenInformationColliderTest : public zuv::test::DevMenuFixture {
protected:
    // The box is a second spot beside the one on the canvas, so a tap that reached the wrong spot
    // would show in the other count.
    void SetUp() override {
        DevMenuFixture::SetUp();
        engine::SceneObject* box = engine::SceneObject::Create("Box");
        box->AddComponent<engine::BoxCollider>();
        worldSpot = box->AddComponent<HiddenInformation>();
    }
    /// A finger down on the box and, unless `release` is false, up on it in the same frame.
    void Press(bool release = true) {
        engine::SceneObject* box = &worldSpot->gameObject();
        engine::Input::PointerDown(box, {0, 0}, 0);
        if (release) engine::Input::PointerUp(box, {0, 0}, 0);
        Step();
    }

    engine::Ref<HiddenInformation> worldSpot;
};

TEST_F(HiddenInformationColliderTest, ATapOnTheColliderCountsOnceAsItGoesDown) {
    for (int i = 0; i < 3; ++i) Press();
    EXPECT_EQ(worldSpot->clicksInRow, 3) << "down, up and the click of one tap count once";
    // Just the down event is sent, and the count still goes from 3 to 4.
    Press(false);
    EXPECT_EQ(worldSpot->clicksInRow, 4) << "a finger that stays down has tapped";
    EXPECT_EQ(spot->clicksInRow, 0);
}

TEST_F(HiddenInformationColliderTest, SixPressesWithinTheSeriesOpenTheGate) {
    for (int i = 0; i < 5; ++i) Press();
    Advance(HiddenInformation::kSeriesSeconds + 1);
    EXPECT_EQ(worldSpot->clicksInRow, 0) << "the same series time as a click";
    // Six new presses are made because the five before have expired with their series and no
    // longer count.
    for (int i = 0; i < HiddenInformation::kTapsToOpen; ++i) Press();
    ASSERT_GE(FramesUntil([] { return Named("Enter") != nullptr; }, 10), 0);
    EXPECT_EQ(ActiveScene(), HiddenInformation::kSceneName);
}

}  // namespace
