/*
 * Drives the advert block of the developer menu against the test ad backend and reads back the
 * texts in its rows. The backend has to be ready before the menu opens, and the open block holds
 * the interstitial interval at 0. A typical test chooses the outcome of the next show in
 * AdMediation, presses a button of the block and runs frames until the advert has closed. The
 * later tests cover the way out, where closing the menu, leaving its scene or replacing the block
 * must bring the saved interval back.
 */
#include <string>

#include "devmenu/HiddenInformation.hpp"
#include "devmenu/HiddenMenuAdsExtension.hpp"
#include "engine/Button.hpp"
#include "engine/InputField.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/UiRect.hpp"
#include "platform/ads/AdView.hpp"
#include "tests/ads/AdsFixture.hpp"

namespace {

using platform::ads::AdOutcome;
using platform::ads::BannerPosition;
using ZUV::ADS::HiddenMenuAdsExtension;

/// The game on a phone with its ad backend ready, and the developer menu open in "InitScene".
class HiddenMenuAdsExtensionTest : public zuv::test::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        CreateBackend();
        // Has to be read before ShowWindow: the open block sets the interval to 0, and a later
        // read would make the restore checks compare with that 0.
        savedInterval = AdMediation::settings().interstitialInterval;
        ZUV::HiddenInformation::ShowWindow("InitScene");
        // The menu is built over several frames, so the wait ends when the block's row exists and
        // the loading object is gone.
        ASSERT_GE(FramesUntil([] { return Named("Backend row") && !Named("Loading"); }, 20), 0);
    }
    static engine::SceneObject* Named(const std::string& name) { return engine::SceneObject::Find(name); }
    // Looks at the direct children of the row, which itself must exist. A missing child gives a
    // text such as "(no Status)", so the comparison fails readably.
    static std::string TextIn(const std::string& row, const char* text) {
        for (const auto& child : Named(row)->children())
            if (child->name() == text) return child->GetComponent<engine::Text>()->text;
        return "(no " + std::string(text) + ")";
    }
    // The list is indexed by the value of AdKind, so its order has to match the enum. The
    // reference belongs to the current block and must not be kept once the menu is closed or
    // replaced.
    HiddenMenuAdsExtension::AdFormat& Format(AdKind kind) {
        return HiddenMenuAdsExtension::instance()->adFormats[static_cast<std::size_t>(kind)];
    }
    /// Shows `kind` from the block, ending as `outcome`, and runs until it has closed.
    void ShowFromBlock(AdKind kind, AdOutcome outcome) {
        Ready(kind);
        // Set before the click, because the outcome applies to the next show of that kind.
        AdMediation::SetNextOutcome(kind, outcome);
        Click(Named(kind == AdKind::Rewarded ? "Rewarded" : "Interstitial"));
        // Despite its name, this question is also the wait for interstitials here.
        ASSERT_GE(FramesUntil([] { return AdsManager::IsDisplayedRewardedVideo(); }, 60), 0);
        UntilClosed();
    }

    double savedInterval = 0;
};

TEST_F(HiddenMenuAdsExtensionTest, ARewardedAdvertReadsReceivedWhenCompletedAndFailedWhenClosedEarly) {
    ShowFromBlock(AdKind::Rewarded, AdOutcome::Completed);
    EXPECT_EQ(TextIn("Rewarded row", "Status"), "Reward received");
    EXPECT_EQ(CountLog("ZUV ADS ► Hidden menu Rewarded: Reward received"), 1);
    Advance(1);
    // The same outcome reads differently by kind: closing early is a failure for a rewarded
    // advert, while the next test expects "Completed" for an interstitial.
    ShowFromBlock(AdKind::Rewarded, AdOutcome::Closed);
    EXPECT_EQ(TextIn("Rewarded row", "Status"), "Reward failed");
}

TEST_F(HiddenMenuAdsExtensionTest, AnInterstitialThatClosesReadsCompletedAndItsWindowComesBack) {
    ShowFromBlock(AdKind::Interstitial, AdOutcome::Closed);
    EXPECT_EQ(TextIn("Interstitial row", "Status"), "Completed");
    EXPECT_TRUE(Named("Ads Manager")->activeSelf());
    // Without a stored network the field says "information not found", so the name seen here shows
    // that the field was filled in again after the show.
    EXPECT_EQ(Named("Interstitial network")->GetComponent<engine::InputField>()->text(),
              "Last Interstitial: " + AdMediation::behaviour(AdKind::Interstitial).network);
}

TEST_F(HiddenMenuAdsExtensionTest, WithoutAStoredNetworkTheFieldSaysSo) {
    EXPECT_EQ(Named("Interstitial network")->GetComponent<engine::InputField>()->text(),
              "Last Interstitial information not found");
}

TEST_F(HiddenMenuAdsExtensionTest, ReactionsFollowTheBackendsLoadShowAndClickEvents) {
    AdMediation::SetReady(AdKind::Rewarded, false);
    // The failure is handed straight to the block's handler; the steps after it go through the
    // backend's own ready, show and click events.
    Format(AdKind::Rewarded).LoadFailed(AdMediation::ErrorMessage(platform::ads::AdError::NoFill));
    EXPECT_EQ(TextIn("Rewarded row", "Ready"), "Failed: " + AdMediation::ErrorMessage(platform::ads::AdError::NoFill));
    AdMediation::SetReady(AdKind::Rewarded, true);
    AdMediation::SetNextOutcome(AdKind::Rewarded, AdOutcome::Completed);
    Click(Named("Rewarded"));
    ASSERT_GE(FramesUntil([] { return AdsManager::IsDisplayedRewardedVideo(); }, 60), 0);
    Step();
    EXPECT_EQ(TextIn("Rewarded row", "Status"), "Visible");
    EXPECT_TRUE(AdMediation::Click(AdKind::Rewarded));
    Step();
    EXPECT_EQ(TextIn("Rewarded row", "Status"), "Clicked");
    UntilClosed();
    // The next advert loads after the show; the load event says so.
    ASSERT_GE(FramesUntil([this] { return TextIn("Rewarded row", "Ready") == "Ready"; }, 600), 0);
}

TEST_F(HiddenMenuAdsExtensionTest, AShowThatFailsSaysWhy) {
    Ready(AdKind::Rewarded);
    AdMediation::SetNextOutcome(AdKind::Rewarded, AdOutcome::Failed);
    Click(Named("Rewarded"));
    // ShowFromBlock waits for an advert on display, which does not suit a show that fails. This
    // wait ends at the first status text instead.
    ASSERT_GE(FramesUntil([this] { return TextIn("Rewarded row", "Status") != ""; }, 60), 0);
    EXPECT_EQ(TextIn("Rewarded row", "Status"), "Show failed: Internal error");
    EXPECT_EQ(CountLog("ZUV ADS ► Hidden menu Rewarded: Show failed: Internal error"), 1);
}

TEST_F(HiddenMenuAdsExtensionTest, BannerAtTheBottomMovesToTheTopAndTheMenuGivesUpTheTopSide) {
    AdsManager::bannerView()->set_position(BannerPosition::BottomLeft);
    auto* side = Named("Ad Bot|Top")->GetComponent<engine::Toggle>();
    // On and then off makes the last step a real change whatever state the toggle started in. Off
    // stands for the top, so the banner goes from BottomLeft to TopLeft.
    side->set_isOn(true);
    side->set_isOn(false);
    Step();
    const engine::UiRect* holder = Named("RectView")->rect();
    EXPECT_FLOAT_EQ(holder->anchorMin.y, 0);
    // The menu now spans 0 to 0.83 of the height and leaves the upper 0.17 to the banner.
    EXPECT_FLOAT_EQ(holder->anchorMax.y, 0.83f);
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopLeft);
    // Changes the horizontal side and keeps the top chosen before.
    Click(Named("Ad Right"));
    Step();
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
}

TEST_F(HiddenMenuAdsExtensionTest, EveryConfiguredManagerHasADebuggerButtonBeforeTheCheck) {
    // The ids are set before the menu is opened again, so that the new block builds its buttons
    // from this list.
    AdMediation::preset().managerIds = {"first", "second"};
    ZUV::HiddenInformation::ShowWindow("InitScene");
    Step(6);  // the second menu's building steps
    // The debugger buttons sit in the last row of the block. Two ids give the buttons 0 and 1,
    // followed by the check.
    const auto& row = HiddenMenuAdsExtension::instance()->contentRect->gameObject().children().back();
    std::vector<std::string> labels;
    for (const auto& button : row->children()) labels.push_back(button->GetComponentInChildren<engine::Text>()->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Open Debugger 0", "Open Debugger 1", "ValidateAd"}));
    // The button number is an index into the configured ids, so 1 opens the debugger of "second".
    HiddenMenuAdsExtension::OpenDebugger(1);
    ASSERT_TRUE(AdMediation::Manager("second"));
    EXPECT_EQ(AdMediation::Manager("second")->debuggerOpened(), 1);
}

TEST_F(HiddenMenuAdsExtensionTest, InterstitialsAreNotHeldBackWhileOpenAndTheIntervalReturnsOnClose) {
    // Two shows in a row, without any wait for the interval, are both journaled because the open
    // menu holds it at 0.
    ShowFromBlock(AdKind::Interstitial, AdOutcome::Closed);
    ShowFromBlock(AdKind::Interstitial, AdOutcome::Closed);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "InterstitialShown"), 2);
    HiddenMenuAdsExtension::OnClosedMenu();
    EXPECT_EQ(HiddenMenuAdsExtension::instance(), nullptr);
    EXPECT_DOUBLE_EQ(AdMediation::settings().interstitialInterval, savedInterval);
    AdMediation::SetReady(AdKind::Interstitial, true);
    Step();
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));  // counted from the close
    // The restored interval starts at the close and not at the last show, so the advert is ready
    // once the full interval has passed from here.
    Advance(savedInterval);
    EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
}

TEST_F(HiddenMenuAdsExtensionTest, LeavingTheMenuAnyWayRestoresTheIntervalAndDropsTheSubscriptions) {
    // Counted with the block open, so one fewer after the scene change is the block's own handler
    // gone while the other subscribers stay.
    const int subscribed = AdsManager::OnRewardedClosed().Count();
    // OnClosedMenu is not called here: the change of scene alone has to clean up.
    engine::SceneManager::LoadScene("First");
    Step(3);
    EXPECT_DOUBLE_EQ(AdMediation::settings().interstitialInterval, savedInterval);
    EXPECT_EQ(AdsManager::OnRewardedClosed().Count(), subscribed - 1);
    EXPECT_EQ(HiddenMenuAdsExtension::instance(), nullptr);
}

TEST_F(HiddenMenuAdsExtensionTest, ABlockReplacedWithoutClosingStillGivesTheIntervalBack) {
    ZUV::HiddenInformation::ShowWindow("InitScene");  // a second block saves the interval of 0
    Step(6);
    // The second block found the 0 set by the first, so giving back its own saved value would
    // leave the interval at 0. The original value must still be there after the scene is left.
    ASSERT_DOUBLE_EQ(HiddenMenuAdsExtension::instance()->interstiitalInterval, 0);
    HiddenMenuAdsExtension::OnClosedMenu();
    engine::SceneManager::LoadScene("First");
    Step(3);
    EXPECT_DOUBLE_EQ(AdMediation::settings().interstitialInterval, savedInterval);
}

TEST_F(HiddenMenuAdsExtensionTest, TheInformationLineAndTheDebugSwitch) {
    std::string info;
    HiddenMenuAdsExtension::AddAdsInfo(info);
    // The delay reads 0 whatever the saved interval is, because the menu is open.
    EXPECT_EQ(info, std::string("AdMediation: <b>") + AdMediation::GetSDKVersion() + "</b>|Audience:<b>" +
                        engine::EnumToString(AdMediation::settings().taggedAudience) + "</b>|Inter delay:<b>0" +
                        "</b>|Banner refresh:<b>30</b>|Consent:<b>" +
                        engine::EnumToString(AdMediation::settings().userConsent) + "</b>\n");
    // One switch drives two states, the mediation's debug mode and the ADS log channel, and both
    // must follow it off and on.
    auto* debug = Named("Debug Ads")->GetComponent<engine::Toggle>();
    debug->set_isOn(false);
    EXPECT_FALSE(AdMediation::settings().isDebugMode);
    EXPECT_FALSE(ZUV::Utility::ZUVDebugExtensions::IsEnabled(ZUV::Utility::ZUVDebug::ADS));
    debug->set_isOn(true);
    EXPECT_TRUE(AdMediation::settings().isDebugMode);
    EXPECT_TRUE(ZUV::Utility::ZUVDebugExtensions::IsEnabled(ZUV::Utility::ZUVDebug::ADS));
}

}  // namespace
