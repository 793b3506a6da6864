/*
 * Drives the static ad manager against a scripted mediation backend and checks the order of events
 * that callers see. A typical test creates the backend, makes a kind ready, picks the next
 * outcome, asks for a show and steps until the advert closes. The results are read from the shared
 * journal, where reward handlers and event names land in one list, and from counts of log lines.
 * Presets have to be in place before the backend is created, and an outcome has to be chosen
 * before the show that uses it.
 */
#include <string>
#include <thread>
#include <vector>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Prefs.hpp"
#include "tests/ads/AdsFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::ads::AdOutcome;
using ZUV::ADS::AdsInterop;
using ZUV::ADS::AdTypeFlags;

class AdsManagerTest : public zuv::test::AdsFixture {
protected:
    /// A rewarded request whose outcome is journaled as "paid" or "not paid".
    bool AskReward() {
        // The return value and the handlers are separate answers. A refused request returns false
        // and still runs the second handler later, so a caller must not also treat false as "not
        // paid" or it would handle the refusal twice.
        return AdsManager::TryShowRewardedVideoAd([this] { journal.push_back("paid"); },
                                                  [this] { journal.push_back("not paid"); });
    }
};

TEST_F(AdsManagerTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
    CreateBackend();
    struct Case {
        AdOutcome outcome;
        std::vector<std::string> journal;
    };
    // In the completed row the reward handler runs before RewardedComplete, and RewardedClosed
    // ends every row. A failed advert still journals RewardedShown, because the show was accepted
    // before the failure arrived, and its journal equals that of an advert closed early.
    const Case cases[] = {
        {AdOutcome::Completed, {"RewardedShown", "paid", "RewardedComplete", "RewardedClosed"}},
        {AdOutcome::Closed, {"RewardedShown", "not paid", "RewardedClosed"}},
        {AdOutcome::Failed, {"RewardedShown", "not paid", "RewardedClosed"}},
    };
    for (const Case& c : cases) {
        Ready(AdKind::Rewarded);
        // Cleared after loading, so the comparison below covers this round alone.
        journal.clear();
        AdMediation::SetNextOutcome(AdKind::Rewarded, c.outcome);
        EXPECT_TRUE(AskReward());
        // Must be checked before UntilClosed, while the advert is up. It holds for the failing row
        // too, whose failure has not been delivered yet at this point.
        EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo());
        UntilClosed();
        EXPECT_EQ(journal, c.journal) << engine::EnumToString(c.outcome);
    }
    // The log is not cleared between rounds, so one line over three rounds means that only the
    // failed outcome wrote it.
    EXPECT_EQ(CountLog("Rewarded Ad Failed to Show: Internal error"), 1);
}

TEST_F(AdsManagerTest, WithTheRewardedKindOffTheRewardComesOnTheNextFrameWithoutAnAdvert) {
    // The mask leaves out Rewarded, which makes the reward free: the kind counts as ready and the
    // request is accepted though no backend was created.
    AdsInterop::set_enabledAds(AdTypeFlags::Small | AdTypeFlags::Interstitial);
    EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded)) << "even without a backend";
    EXPECT_TRUE(AskReward());
    // The handler is put off to the next frame, so it does not run inside the caller's own
    // request. Code after the request can finish its set-up first.
    EXPECT_THAT(journal, IsEmpty());
    Step();
    // RewardedShown is missing because no advert appears, but the completion and close events
    // still come, so listeners that wait for them are not left hanging.
    EXPECT_THAT(journal, ElementsAre("paid", "RewardedComplete", "RewardedClosed"));
}

TEST_F(AdsManagerTest, BeforeTheBackendExistsShowsEndWithTheClosedCallbacksOnTheNextFrame) {
    std::vector<bool> visibility;
    AdsInterop::add_OnFullscreenAdVisibilityChanged([&](bool visible) { visibility.push_back(visible); });
    EXPECT_FALSE(AskReward());
    AdsManager::ShowInterstitial();
    // The manager pointer is null here, and ShowInternal has to cope with that. Banner and
    // app-open requests just return false: they add nothing to the journal checked below.
    EXPECT_FALSE(AdsManager::ShowInternal(AdKind::Banner, AdsManager::current()));
    EXPECT_FALSE(AdsManager::ShowInternal(AdKind::AppOpen, AdsManager::current()));
    EXPECT_THAT(journal, IsEmpty());
    Step();
    EXPECT_THAT(journal, ElementsAre("not paid", "RewardedClosed", "InterstitialClosed"));
    // Visibility listeners get false twice with no true before it, so they must not assume that
    // showing and hiding come in pairs.
    EXPECT_THAT(visibility, ElementsAre(false, false));
    EXPECT_EQ(CountLog("Show Rewarded failed: Ads Manager bridge not created"), 1);
    EXPECT_EQ(CountLog("Show Interstitial failed: Ads Manager bridge not created"), 1);
    EXPECT_EQ(CountLog("Banner failed"), 0);
    // Without a backend the banner queries fall back to fixed values, bottom centre and a zero
    // size, instead of needing a null check from the caller.
    EXPECT_EQ(AdsManager::GetAdPos(), ZUV::ADS::BannerPosition::BottomCenter);
    EXPECT_EQ(AdsManager::GetBannerSizeInPX(), glm::vec2(0, 0));
}

TEST_F(AdsManagerTest, HandlersGivenWhileARewardedAdvertShowsShareItsOutcome) {
    CreateBackend();
    Ready(AdKind::Rewarded);
    ASSERT_TRUE(AskReward());
    // The second request is accepted but starts no advert; its handlers join those of the first.
    // Hence the journal has "paid" twice between a single RewardedShown and a single
    // RewardedComplete.
    ASSERT_TRUE(AskReward());
    EXPECT_EQ(CountLog("Rewarded video ad already displayed, subscribed to current shown."), 1);
    UntilClosed();
    EXPECT_THAT(journal, ElementsAre("RewardedShown", "paid", "paid", "RewardedComplete", "RewardedClosed"));
}

TEST_F(AdsManagerTest, HandlersGivenWhileAnInterstitialShowsAreRefusedAndNeverFireLater) {
    CreateBackend();
    Ready(AdKind::Interstitial);
    Ready(AdKind::Rewarded);
    AdsManager::ShowInterstitial();
    // A reward request cannot join an interstitial, so it is refused and its "not paid" handler
    // runs. Rewarded was loaded beforehand, which rules out a missing advert as the cause.
    EXPECT_FALSE(AskReward());
    // Asking for a second interstitial returns true but only logs: the journal below holds one
    // InterstitialShown. True therefore does not prove that a new advert started.
    EXPECT_TRUE(AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::current()));
    EXPECT_EQ(CountLog("Show Interstitial failed: Fullscreen Ad already visible"), 1);
    UntilClosed();
    EXPECT_THAT(journal, ElementsAre("InterstitialShown", "not paid", "InterstitialClosed"));

    journal.clear();
    // The outcome is Completed and the show below passes no handlers, so a success handler kept
    // from the refused request would give itself away as "paid".
    AdMediation::SetNextOutcome(AdKind::Rewarded, AdOutcome::Completed);
    ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
    UntilClosed();
    EXPECT_THAT(journal, ElementsAre("RewardedShown", "RewardedComplete", "RewardedClosed"))
        << "the refused handlers do not run for this advert";
}

TEST_F(AdsManagerTest, StrayBackendCallbacksAreLoggedAndChangeNothing) {
    CreateBackend();
    const auto& manager = *AdsManager::current();
    // The backend's events are raised by hand with no advert on screen, as a late callback would
    // do. The manager checks what is being shown before it acts, so the journal stays empty and
    // each call leaves one log line.
    manager.OnRewardedAdCompleted.Invoke();
    manager.OnInterstitialAdClosed.Invoke();
    manager.OnRewardedAdFailedToShow.Invoke("late");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(CountLog("Ignored Rewarded completion: no Rewarded ad is shown"), 1);
    EXPECT_EQ(CountLog("Ignored Interstitial closed: no Interstitial ad is shown"), 1);
    EXPECT_EQ(CountLog("Ignored Rewarded failure"), 1);
}

// The backend may report an interstitial's end again, at once or while the next advert shows:
// the repeat neither raises the close again nor ends the other advert.
TEST_F(AdsManagerTest, AnInterstitialsEndRepeatedByTheBackendIsIgnored) {
    CreateBackend();
    // With no interval, the four rounds can follow one another without waiting for the next
    // interstitial to be allowed.
    AdMediation::settings().interstitialInterval = 0;
    const auto& manager = *AdsManager::current();
    struct Case {
        AdOutcome outcome;
        bool repeatFailure;
        const char* ignored;
    };
    // The rows combine both ways an interstitial ends with both ways the backend may repeat that
    // end. The expected log text follows the repeated event, not the first one.
    for (const Case& c : {Case{AdOutcome::Closed, false, "Ignored Interstitial closed"},
                          Case{AdOutcome::Closed, true, "Ignored Interstitial failure"},
                          Case{AdOutcome::Failed, false, "Ignored Interstitial closed"},
                          Case{AdOutcome::Failed, true, "Ignored Interstitial failure"}}) {
        SCOPED_TRACE(engine::EnumToString(c.outcome) + (c.repeatFailure ? " then failed" : " then closed"));
        // Called twice per round: first with nothing on screen, then while a rewarded advert
        // shows. The second call would end the wrong advert if the manager did not compare kinds.
        const auto repeat = [&] {
            if (c.repeatFailure) manager.OnInterstitialAdFailedToShow.Invoke("late");
            else manager.OnInterstitialAdClosed.Invoke();
        };
        ClearLog();
        journal.clear();
        Ready(AdKind::Interstitial);
        AdMediation::SetNextOutcome(AdKind::Interstitial, c.outcome);
        AdsManager::ShowInterstitial();
        UntilClosed();
        repeat();
        // Failed and closed interstitials journal the same two entries, so the list fits all four
        // rows, and the repeat must not add a second InterstitialClosed.
        EXPECT_THAT(journal, ElementsAre("InterstitialShown", "InterstitialClosed"));
        Ready(AdKind::Rewarded);
        AdMediation::SetNextOutcome(AdKind::Rewarded, AdOutcome::Completed);
        ASSERT_TRUE(AskReward());
        repeat();
        // ClearLog ran at the start of the round, so the two lines are exactly the two repeats of
        // this row.
        EXPECT_EQ(CountLog(c.ignored), 2);
        EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo()) << "the rewarded advert is still on screen";
        UntilClosed();
        // The journal is not cleared in mid-round. The full list shows that the second repeat
        // neither raised another interstitial close nor cost the rewarded advert its payment.
        EXPECT_THAT(journal, ElementsAre("InterstitialShown", "InterstitialClosed", "RewardedShown", "paid",
                                         "RewardedComplete", "RewardedClosed"));
    }
}

// Closing a rewarded advert, watched or not, holds interstitials back for a whole interval.
TEST_F(AdsManagerTest, ARewardedAdvertsCloseRestartsTheInterstitialInterval) {
    CreateBackend();
    AdMediation::settings().interstitialInterval = 20;
    for (const AdOutcome outcome : {AdOutcome::Completed, AdOutcome::Closed}) {
        SCOPED_TRACE(engine::EnumToString(outcome));
        Ready(AdKind::Interstitial);
        Ready(AdKind::Rewarded);
        AdMediation::SetNextOutcome(AdKind::Rewarded, outcome);
        ASSERT_TRUE(AskReward());
        UntilClosed();
        // An interstitial was loaded before the rewarded advert, so it is the restarted interval
        // that holds it back, not a missing advert.
        EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
        Advance(19);
        EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
        // After the close, 19 seconds are still short of the 20-second interval; another 1.5 make
        // 20.5 and pass it.
        Advance(1.5);
        EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
    }
    // The loop has just left an interstitial ready and this mask keeps its kind on. The refusal
    // below can then only come from the free reward restarting the interval.
    AdsInterop::set_enabledAds(AdTypeFlags::Small | AdTypeFlags::Interstitial);
    EXPECT_TRUE(AskReward());
    Step();
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial)) << "a reward paid without an advert closes one too";
}

TEST_F(AdsManagerTest, ImpressionsKeepTheirNetworkAndCreativePerKind) {
    CreateBackend();
    struct Case {
        AdKind kind;
        const char *network, *creative, *stored;
    };
    // An empty creative leaves the network name alone, as in "Alpha"; otherwise the creative
    // follows in brackets, as in "Beta(c-7)".
    for (const Case& c :
         {Case{AdKind::Interstitial, "Alpha", "", "Alpha"}, Case{AdKind::Rewarded, "Beta", "c-7", "Beta(c-7)"}}) {
        AdMediation::SetFill(c.kind, c.network, c.creative);
        Ready(c.kind);
        ASSERT_TRUE(AdsManager::ShowInternal(c.kind, AdsManager::current()));
        UntilClosed();
        EXPECT_EQ(AdsManager::GetInfoLastActiveAd(c.kind), c.stored);
        // The same text is saved under a key that ends in the kind's name. Changing the prefix or
        // the enum names would lose values already stored.
        EXPECT_EQ(engine::Prefs::GetString("LastActiveNetwork" + engine::EnumToString(c.kind), ""), c.stored);
    }
    // A kind that has had no impression gives an empty string.
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Banner), "");
}

TEST_F(AdsManagerTest, CallbacksFromTheBackendsOwnThreadRunOnTheMainThreadInOrderEachOnce) {
    AdMediation::preset().callbacksOnWorkerThread = true;
    const auto main = std::this_thread::get_id();
    int offMain = 0;
    // Adds one for each call made on a thread other than the test's own, so the total must stay
    // zero.
    const auto onMain = [&] { offMain += std::this_thread::get_id() != main; };
    for (auto* event :
         {&AdsManager::OnInterstitialClosed, &AdsManager::OnRewardedComplete, &AdsManager::OnRewardedClosed})
        event() += onMain;
    std::vector<bool> consentRequired;
    AdMediation::settings().isConsentRequired = true;
    AdsManager::add_onAdManagerInitialized([&](const platform::ads::InitialConfiguration& config) {
        onMain();
        consentRequired.push_back(config.isConsentRequired);
    });
    CreateBackend();
    // Two frames let the initialisation callback pass from the worker thread to the main thread
    // before it is checked.
    Step(2);
    EXPECT_THAT(consentRequired, ElementsAre(true));

    AdMediation::settings().interstitialInterval = 0;
    std::vector<std::string> expected;
    // Rounds repeat in threes: rewarded watched, rewarded closed early, interstitial. Twelve
    // rounds give four of each, so the expected journal has 4*4 + 4*3 + 4*2 = 36 entries.
    for (int round = 0; round < 12; ++round) {
        const bool rewarded = round % 3 != 2;
        const AdOutcome outcome = round % 3 == 0 ? AdOutcome::Completed : AdOutcome::Closed;
        Ready(rewarded ? AdKind::Rewarded : AdKind::Interstitial);
        if (rewarded) {
            AdMediation::SetNextOutcome(AdKind::Rewarded, outcome);
            ASSERT_TRUE(AskReward());
            expected.insert(expected.end(), {"RewardedShown", outcome == AdOutcome::Completed ? "paid" : "not paid"});
            if (outcome == AdOutcome::Completed) expected.push_back("RewardedComplete");
            expected.push_back("RewardedClosed");
        } else {
            AdsManager::ShowInterstitial();
            expected.insert(expected.end(), {"InterstitialShown", "InterstitialClosed"});
        }
        UntilClosed();
    }
    // Comparing the whole list at once catches lost, doubled and reordered callbacks, including
    // those that slip from one round into the next.
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Rewarded), "TestRewarded(r-1)");
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), "TestInterstitials");
    EXPECT_EQ(CountLog("Ignored "), 0) << "no callback came for an advert not on screen";
}

TEST_F(AdsManagerTest, CreationConfiguresTheBackendAndForwardsTheSharedState) {
    // Set before creation, because the denied consent has to reach the mediation extras that are
    // checked once the backend exists.
    AdMediation::settings().userConsent = platform::ads::ConsentStatus::Denied;
    int initialised = 0;
    AdsManager::add_onAdManagerInitialized(
        [&](const platform::ads::InitialConfiguration& config) { initialised += config.error.empty(); });
    CreateBackend();
    const auto& manager = *AdsManager::current();
    EXPECT_EQ(initialised, 1);
    EXPECT_THAT(manager.mediationExtras(), ::testing::Contains(::testing::Pair("DataProcessingOptions", "LDU")));
    EXPECT_THAT(manager.mediationExtras(), ::testing::Contains(::testing::Pair("AdvertiserTrackingEnabled", "0")));
    EXPECT_TRUE(manager.appReturnAdsEnabled());
    EXPECT_TRUE(AdMediation::settings().allowInterstitialAdsWhenVideoCostAreLower);
    EXPECT_EQ(AdsManager::bannerSize(), ZUV::ADS::BannerSize::AdaptiveBanner);
    EXPECT_EQ(AdsManager::promo(), nullptr) << "one manager is configured";

    AdsManager::add_onAdManagerInitialized(
        [&](const platform::ads::InitialConfiguration& config) { initialised += config.error.empty(); });
    Step();
    // The first listener is not called again: 1 from creation plus 1 from the late listener gives
    // 2, where a repeated broadcast would give 3.
    EXPECT_EQ(initialised, 2) << "a listener added later is told at once";

    std::vector<bool> allowed;
    AdsManager::OnAdsEnabled() += [&](bool allow) { allowed.push_back(allow); };
    AdsInterop::set_enabledAds(AdTypeFlags::Rewarded);
    EXPECT_FALSE(manager.IsEnabledAd(AdKind::Banner));
    EXPECT_FALSE(manager.IsEnabledAd(AdKind::Interstitial));
    EXPECT_TRUE(manager.IsEnabledAd(AdKind::Rewarded));
    // One change of the mask raises the event once, with true, although two kinds went off and one
    // stayed on.
    EXPECT_THAT(allowed, ElementsAre(true));
    EXPECT_EQ(CountLog("Call Enabled Ads Changed to Rewarded"), 1);
    AdsInterop::set_muteSounds(true);
    EXPECT_TRUE(AdMediation::settings().isMutedAdSounds);
}

TEST_F(AdsManagerTest, TheBackendComesFiveSecondsAfterStartUpAndAFailedCreationLeavesItAbsent) {
    EXPECT_EQ(AdsManager::current(), nullptr);
    // CreateBackend is not called here; the manager creates the backend by itself as time passes.
    // At 4.9 seconds it is still absent, and at 5.1 it exists.
    Advance(4.9);
    EXPECT_EQ(AdsManager::current(), nullptr);
    Advance(0.2);
    EXPECT_NE(AdsManager::current(), nullptr);
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial)) << "the interval starts with the backend";
}

TEST_F(AdsManagerTest, AnUnsupportedBackendIsLoggedAndShowsKeepFailingSoftly) {
    // The preset must be changed before CreateManager, which then logs the reason and leaves the
    // current manager null. Requests afterwards end as they do before any backend exists.
    AdMediation::preset().supported = false;
    AdsManager::CreateManager();
    EXPECT_EQ(AdsManager::current(), nullptr);
    EXPECT_EQ(CountLog("The ad mediation is not supported on this platform"), 1);
    EXPECT_FALSE(AskReward());
    Step();
    EXPECT_THAT(journal, ElementsAre("not paid", "RewardedClosed"));
}

TEST_F(AdsManagerTest, NoInterstitialIsReadyWhileAFullscreenAdvertShowsEvenWhenTheNextHasLoaded) {
    auto& interstitial = AdMediation::behaviour(AdKind::Interstitial);
    interstitial.loadSeconds = 1;
    interstitial.showSeconds = 3;  // the next interstitial loads while this one is still up
    CreateBackend();
    Ready(AdKind::Interstitial);
    AdsManager::ShowInterstitial();
    // Two seconds in, the next interstitial has loaded (after 1) while the present one is still up
    // (until 3).
    Advance(2);
    // Despite its name, this is true for an interstitial on screen as well.
    ASSERT_TRUE(AdsManager::IsDisplayedRewardedVideo());
    // The backend's own answer and the manager's differ here: the backend reports a loaded advert,
    // while the manager refuses to call it ready.
    ASSERT_TRUE(AdsManager::current()->IsReadyAd(AdKind::Interstitial));
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
    UntilClosed();
    EXPECT_EQ(CountLog("Fullscreen Ad already visible"), 0);
    EXPECT_THAT(journal, ElementsAre("InterstitialShown", "InterstitialClosed"));
}

}  // namespace
