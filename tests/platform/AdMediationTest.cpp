/*
 * Plays the ad mediation through simulated time, from building a manager to an advert's last
 * event. Tests set up AdMediation's static settings, preset and per-kind behaviour, build a
 * manager, and let Advance or Step run the frames in which it initialises, loads and shows.
 * Handlers write what they hear into lists, which the tests compare in order. The static state is
 * shared by the managers, so it has to be changed before the step that reads it: consent and
 * preset before the build, readiness before the show.
 */
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Screen.hpp"
#include "platform/IabConsent.hpp"
#include "platform/ads/AdMediation.hpp"
#include "platform/ads/AdView.hpp"
#include "platform/ads/ManagerBuilder.hpp"
#include "platform/ads/MediationManager.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using ::testing::ElementsAre;
using namespace platform::ads;

class AdMediationTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot();
    }
    /// A manager of the test content's preset, its events journaled.
    std::shared_ptr<MediationManager> Make() {
        // Handlers are attached before a frame has run, so the manager's first events are caught
        // too. They capture the fixture, which must therefore outlive the events.
        auto manager = AdMediation::NewBuilder().Initialize();
        manager->OnInterstitialAdImpression +=
            [this](const AdMetaData& m) { journal.push_back("impression " + m.network); };
        manager->OnInterstitialAdFailedToShow += [this](const std::string& e) { journal.push_back("failed " + e); };
        manager->OnInterstitialAdClosed += [this] { journal.push_back("closed"); };
        manager->OnRewardedAdCompleted += [this] { journal.push_back("completed"); };
        manager->OnRewardedAdClosed += [this] { journal.push_back("rewarded closed"); };
        return manager;
    }
    // Entries in the order the events came. Interstitial and rewarded closes are told apart by
    // their text, "closed" and "rewarded closed".
    std::vector<std::string> journal;
};

TEST_F(AdMediationTest, TheDefaultsComeFromTheContent) {
    // The test content says 10 where the field's own default is 20, as the next test shows, so
    // this value proves the content was read.
    EXPECT_EQ(AdMediation::settings().interstitialInterval, 10);
    EXPECT_TRUE(AdMediation::settings().isDebugMode);
    EXPECT_THAT(AdMediation::preset().managerIds, ElementsAre("test-primary"));
    EXPECT_EQ(AdMediation::behaviour(AdKind::Rewarded).creative, "r-1");
    EXPECT_FALSE(AdMediation::behaviour(AdKind::Banner).fills);
}

TEST_F(AdMediationTest, AFieldOfTheWrongKindIsNamedAndKeepsItsDefault) {
    const auto root = dataDir() / "resources";
    std::filesystem::create_directories(root);
    // One fault of each sort: text where a number belongs, a name the enum lacks, and a number
    // where an object belongs. The file is written before the root is pointed at it, so that the
    // settings are read from it.
    std::ofstream(root / "AdMediationSettings.asset.json")
        << R"({"interstitialInterval": "soon", "taggedAudience": "Aliens", "kinds": {"Rewarded": 3}})";
    engine::Resources::SetRoot(root);
    EXPECT_EQ(AdMediation::settings().interstitialInterval, 20);
    EXPECT_EQ(AdMediation::settings().taggedAudience, Audience::NotChildren);
    // Each fault is logged once although settings() is called twice, so reading the settings again
    // does not repeat the report.
    EXPECT_EQ(CountLog("AdMediationSettings: interstitialInterval: "), 1);
    EXPECT_EQ(CountLog("AdMediationSettings: taggedAudience: unknown name \"Aliens\""), 1);
    EXPECT_EQ(CountLog("AdMediationSettings: kinds/Rewarded: not an object"), 1);
}

TEST_F(AdMediationTest, ManagersInitialiseAndLoadWithLatency) {
    const auto manager = Make();
    EXPECT_FALSE(manager->initialized());
    // Initialisation takes between 0.4 and 0.6 s: not done at 0.4, done at 0.4 + 0.2.
    Advance(0.4);
    EXPECT_FALSE(manager->initialized());
    Advance(0.2);
    EXPECT_TRUE(manager->initialized());
    // Set only after initialisation, yet the first load still fills: nothing is ready at 1.0 s and
    // the advert is there at 1.2 s.
    AdMediation::behaviour(AdKind::Interstitial).fills = true;
    Advance(0.4);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial));
    Advance(0.2);
    EXPECT_TRUE(manager->IsReadyAd(AdKind::Interstitial));
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Rewarded)) << "it does not fill";
    // Switching a kind off hides an advert that has already loaded.
    manager->SetEnableAd(AdKind::Interstitial, false);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial));
}

TEST_F(AdMediationTest, AShownInterstitialReportsLaterAndHoldsTheNextBackForTheInterval) {
    const auto manager = Make();
    Advance(0.6);
    AdMediation::SetReady(AdKind::Interstitial, true);
    manager->ShowAd(AdKind::Interstitial);
    EXPECT_THAT(journal, ::testing::IsEmpty()) << "results arrive on later frames";
    // Asked for while the interstitial is still under way. The exact match after the next frame
    // shows that it adds no entry to the journal.
    manager->ShowAd(AdKind::Rewarded);
    Step();
    EXPECT_THAT(journal, ElementsAre("impression TestInterstitials"));
    EXPECT_TRUE(AdMediation::IsShowing());
    Advance(1);
    EXPECT_THAT(journal, ElementsAre("impression TestInterstitials", "closed"));
    EXPECT_FALSE(AdMediation::IsShowing());

    // Makes an advert available again, so that the refusals below can come from the interval alone
    // and not from a missing advert.
    AdMediation::SetReady(AdKind::Interstitial, true);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial)) << "within the interval";
    manager->ShowAd(AdKind::Interstitial);
    Step();
    EXPECT_EQ(journal.back(), "failed Interval not yet passed");
    // The interval counts from here, and the 10 s that follow equal the content's
    // interstitialInterval, so the advert is ready as soon as it has run out.
    AdMediation::RestartInterstitialInterval();
    Advance(10);
    EXPECT_TRUE(manager->IsReadyAd(AdKind::Interstitial));
}

TEST_F(AdMediationTest, InitialisationReportsTheConsentAndStoresTheAnswerWhereConsentReadersLook) {
    struct Case {
        bool required;
        ConsentStatus consent;
        int applies;
        const char* purposes;
    };
    // The applies flag follows the required column alone. An answer that counts is stored as ten
    // digits, one for each purpose: all 1 when accepted, all 0 when denied. The first row shows
    // that a denial is not written that way when consent is not required.
    const Case cases[] = {{false, ConsentStatus::Denied, 0, ""},
                          {true, ConsentStatus::Undefined, 1, ""},
                          {true, ConsentStatus::Accepted, 1, "1111111111"},
                          {true, ConsentStatus::Denied, 1, "0000000000"}};
    for (const Case& c : cases) {
        // Clears what the case before stored, so a value found below was written by this case.
        engine::Prefs::DeleteAll();
        AdMediation::settings().isConsentRequired = c.required;
        AdMediation::settings().userConsent = c.consent;
        // A manager of its own per case: each initialises afresh.
        AdMediation::preset().managerIds = {"case-" + std::to_string(&c - cases)};
        std::vector<InitialConfiguration> told;
        AdMediation::NewBuilder()
            .WithCompletionListener({[&](const InitialConfiguration& config) { told.push_back(config); }})
            .Build();
        Advance(0.6);
        // An assertion that ends the test, because told[0] below needs an entry.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].isConsentRequired, c.required);
        EXPECT_EQ(told[0].consentStatus, c.consent);
        // The fallback of -1 is neither 0 nor 1, so a key that was never written cannot pass for
        // an answer.
        EXPECT_EQ(engine::Prefs::GetInt(platform::IabConsent::kGdprAppliesKey, -1), c.applies);
        EXPECT_EQ(engine::Prefs::GetString(platform::IabConsent::kPurposeConsentsKey), c.purposes);
    }
}

TEST_F(AdMediationTest, OnItsWorkerThreadCallbacksComeInOrderOffTheMainThreadBeforeTheFramesEnd) {
    // Set before the manager is built, so that its callbacks go to the worker from the first one
    // on.
    AdMediation::preset().callbacksOnWorkerThread = true;
    const auto main = std::this_thread::get_id();
    std::vector<bool> onMain;
    const auto manager = Make();
    // A second handler on an event that Make() already listens to; both are called.
    manager->OnInterstitialAdClosed += [&] { onMain.push_back(std::this_thread::get_id() == main); };
    AdMediation::NewBuilder()
        .WithCompletionListener(
            {[&](const InitialConfiguration&) { onMain.push_back(std::this_thread::get_id() == main); }})
        .Build();
    Advance(0.6);
    AdMediation::SetReady(AdKind::Interstitial, true);
    manager->ShowAd(AdKind::Interstitial);
    Step();
    // The journal has no lock. Reading it here relies on the worker having finished the frame's
    // callbacks before Step returns.
    EXPECT_THAT(journal, ElementsAre("impression TestInterstitials"));
    Advance(1);
    EXPECT_THAT(journal, ElementsAre("impression TestInterstitials", "closed"));
    // The first entry is the completion listener's, the second the close of the interstitial; both
    // came on another thread.
    EXPECT_THAT(onMain, ElementsAre(false, false));
}

TEST_F(AdMediationTest, TheNextOutcomesAreServedInOrderThenTheDefault) {
    const auto manager = Make();
    Advance(0.6);
    // Queues one outcome for two shows. The first show takes it and closes without a reward; the
    // second finds the queue empty and gets the default, completed and then closed.
    AdMediation::SetNextOutcome(AdKind::Rewarded, AdOutcome::Closed);
    for (int show = 0; show < 2; ++show) {
        AdMediation::SetReady(AdKind::Rewarded, true);
        manager->ShowAd(AdKind::Rewarded);
        Advance(1.1);
    }
    EXPECT_THAT(journal, ElementsAre("rewarded closed", "completed", "rewarded closed"));
}

TEST_F(AdMediationTest, ABannerViewReportsItsImpressionOnceShownAndItsSizeInPixels) {
    const auto manager = Make();
    const auto view = manager->GetAdView(BannerSize::Banner);
    // Asking again for the same size gives the same view, not a second one.
    EXPECT_EQ(manager->GetAdView(BannerSize::Banner), view);
    std::vector<std::string> told;
    view->OnImpression += [&](AdView&, const AdMetaData& m) { told.push_back(m.network); };
    view->OnFailed += [&](AdView&, AdError e) { told.push_back(engine::EnumToString(e)); };
    view->SetActive(true);
    // Long enough for initialisation and one load, 0.6 s each. Banners do not fill by default, so
    // that load ends in NoFill.
    Advance(1.2);
    EXPECT_THAT(told, ElementsAre("NoFill"));
    AdMediation::SetReady(AdKind::Banner, true);
    Step();
    EXPECT_THAT(told, ElementsAre("NoFill", "TestBanners"));
    view->set_position(BannerPosition::TopCenter);
    const engine::Rect rect = view->rectInPixels();
    EXPECT_GT(rect.width, 0);
    // Screen y grows upwards, so a banner at the top has its upper edge at the screen's height.
    EXPECT_EQ(rect.yMax(), static_cast<float>(engine::Screen::height()));
}

}  // namespace

namespace {

TEST_F(AdMediationTest, LoadsEndInALoadedOrFailedEventAndClicksReachTheAdvertOnScreen) {
    const auto manager = Make();
    manager->OnInterstitialAdLoaded += [this] { journal.push_back("loaded"); };
    manager->OnRewardedAdFailedToLoad += [this](AdError e) { journal.push_back("load failed " + AdMediation::ErrorMessage(e)); };
    manager->OnInterstitialAdClicked += [this] { journal.push_back("clicked"); };
    // Set before initialisation so that the very first load fills; rewarded adverts are left as
    // they are and fail.
    AdMediation::behaviour(AdKind::Interstitial).fills = true;
    Advance(1.2);  // initialised, then one load of each kind
    EXPECT_THAT(journal, ElementsAre("loaded", "load failed " + AdMediation::ErrorMessage(AdError::NoFill)));
    manager->SetEnableAd(AdKind::Rewarded, false);  // its retries would fill the journal
    journal.clear();
    EXPECT_FALSE(AdMediation::Click(AdKind::Interstitial)) << "nothing on screen";
    manager->ShowAd(AdKind::Interstitial);
    Step(2);
    EXPECT_TRUE(AdMediation::Click(AdKind::Interstitial));
    // An interstitial is on screen, but a click is taken only for the kind that is showing.
    EXPECT_FALSE(AdMediation::Click(AdKind::Rewarded));
    Advance(5);
    // The next advert loads while this one shows.
    EXPECT_THAT(journal, ElementsAre("impression " + AdMediation::behaviour(AdKind::Interstitial).network, "clicked",
                                     "loaded", "closed"));
    EXPECT_FALSE(AdMediation::Click(AdKind::Interstitial)) << "closed";
}

TEST_F(AdMediationTest, TheDebuggerIsReachedByNameAndTheIntegrationCheckNamesEachManager) {
    const auto manager = Make();
    // An unknown name is answered with false, not an exception, and opens nothing: the count below
    // is 1 after both calls.
    EXPECT_FALSE(manager->InvokeByName("OpenMediationDebugger"));
    EXPECT_TRUE(manager->InvokeByName("TryOpenDebugger"));
    EXPECT_EQ(manager->debuggerOpened(), 1);
    AdMediation::ValidateIntegration();
    // Run before a frame has passed, so the manager is still initialising. The check then logs a
    // line for that manager and a closing verdict.
    EXPECT_EQ(CountLog("AdMediation integration: manager test-primary not initialised"), 1);
    EXPECT_EQ(CountLog("AdMediation integration check failed"), 1);
    Advance(1);
    AdMediation::ValidateIntegration();
    EXPECT_EQ(CountLog(AdMediation::kIntegrationPassed), 1);
}

}  // namespace
