/*
 * Checks a review launch from the waiting panel to the callback. A launch shows the panel at once,
 * the programmed plugin answer is handled a frame later, and then the panel closes and the
 * callback runs; when the review fails or there is no bridge, the store page is opened as well.
 * The plugin has to be programmed before the launch, as its answer is queued during it.
 */
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "platform/java/ReviewPlugin.hpp"
#include "store/InAppReview.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

using platform::java::ReviewPlugin;
using ZUV::InAppReview;
using ZUV::WarningPanel;

class InAppReviewTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Set before Boot, so that the whole start runs as on Android.
        SetPlatform(engine::RuntimePlatform::Android);
        Boot();
    }
    static void SetPlatform(engine::RuntimePlatform platform) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
    }
    // Launches the review; answers after how many frames the callback ran (-1: not in 5).
    int LaunchAndWait() {
        bool called = false;
        InAppReview::Launch([&called] { called = true; });
        EXPECT_TRUE(WarningPanel::IsShown());
        EXPECT_FALSE(called);
        return FramesUntil([&] { return called; }, 5);
    }
};

TEST_F(InAppReviewTest, AShownReviewClosesTheWaitingPanelAndCallsBackAtTheNextFrame) {
    ReviewPlugin::Program(ReviewPlugin::Answer::Shown);
    EXPECT_EQ(LaunchAndWait(), 1);
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    // Closing may take longer than the callback, so the panel gets 40 frames to go.
    Step(40);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(InAppReviewTest, ThePanelThatClosesIsTheWaitingOneNotANewerOne) {
    ReviewPlugin::Program(ReviewPlugin::Answer::Shown);
    bool called = false;
    // The answer is queued during the launch; a panel shown before the next frame stays.
    InAppReview::Launch([&called] { called = true; });
    // Taken before the newer panel is shown, because Instance then gives the newer one; the Ref
    // reads false once its panel is gone.
    const engine::Ref<WarningPanel> waiting = WarningPanel::Instance();
    const engine::Ref<WarningPanel> newer = &WarningPanel::Show("newer", true);
    Step(40);
    EXPECT_TRUE(called);
    EXPECT_FALSE(waiting);
    ASSERT_TRUE(newer);
    EXPECT_EQ(WarningPanel::Instance(), newer.get());
}

TEST_F(InAppReviewTest, AFailedOrUnavailableReviewOpensTheStorePageInstead) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        int failureLines;
    };
    for (const Case& c : {Case{"failed", engine::RuntimePlatform::Android, 0},
                          Case{"no bridge", engine::RuntimePlatform::LinuxPlayer, 1}}) {
        SCOPED_TRACE(c.name);
        ClearLog();
        ReviewPlugin::Program(ReviewPlugin::Answer::Failed);
        SetPlatform(c.platform);
        // The list grows over both turns, so the count before the launch is kept: each turn must
        // add exactly one address.
        const auto opened = engine::Application::openedURLs().size();
        EXPECT_EQ(LaunchAndWait(), 1);
        ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
        EXPECT_EQ(engine::Application::openedURLs().back(), ZUV::ConstSettings::GetApplicationMarketURL());
        EXPECT_EQ(CountLog("Launch In-App review failed"), c.failureLines);
    }
}

}  // namespace
