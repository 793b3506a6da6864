#include <vector>

#include "devmenu/AccessGateWindow.hpp"
#include "engine/Time.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/devmenu/DevMenuFixture.hpp"

namespace {

using ZUV::HiddenInformation;
using ZUV::Utility::AccessGateWindow;

class HiddenInformationTest : public zuv::test::DevMenuFixture {};

TEST_F(HiddenInformationTest, SixTapsWithinTheSeriesOpenTheGateInTheMenuScene) {
    Tap(5);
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
    EXPECT_EQ(Named("InputField")->GetComponent<engine::InputField>()->text(), "");
}

TEST_F(HiddenInformationTest, TheSettingsCodeOpensTheMenuAndIsNeverLogged) {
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
    Enter("7729");
    EXPECT_EQ(Named("HiddenMenu"), nullptr);
    EXPECT_EQ(CountLog("Access gate: locked"), 2);
    // Real time, not game time: a stopped game does not shorten the lock.
    engine::Time::set_timeScale(0);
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
    gate->passwordInput->set_text("1");
    gate->CheckValidPassword();
    EXPECT_FALSE(AccessGateWindow::IsLocked());
}

TEST_F(HiddenInformationTest, CodesOfAnotherLengthOrEmptyAreRefused) {
    int opened = 0;
    const auto gate = AccessGateWindow::Open("7729", [&](const std::string&) { ++opened; }, "", false);
    for (const char* code : {"", "772", "77290", "7728"}) {
        gate->passwordInput->set_text(code);
        gate->CheckValidPassword();
    }
    EXPECT_EQ(opened, 0);
    const auto empty = AccessGateWindow::Open("", [&](const std::string&) { ++opened; }, "", false);
    empty->CheckValidPassword();
    EXPECT_EQ(opened, 0);
}

}  // namespace
