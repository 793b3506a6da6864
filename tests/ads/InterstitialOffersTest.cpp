/*
 * Tests the offers that may put an interstitial between two scenes. A scene change asks the
 * registered offers, which look at the scenes involved, the loaded advert and the interval; if one
 * shows an advert, the change waits until it closes. Some tests go through the scene loader and
 * read the journal, others build an offer and call it directly.
 */
#include <string>

#include "ads_interop/AdsInterop.hpp"
#include "game/InterstitialAdsOffer.hpp"
#include "game/PremiumInterAdOffer.hpp"
#include "tests/ads/AdsFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ZUV::ADS::AdsInterop;
using ZUV::ADS::AdTypeFlags;
using ZUV::SceneManagement::OfferReply;

class InterstitialOffersTest : public zuv::test::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::SceneLoader, true);
        CreateBackend();
        // Only the full-screen adverts are journaled here.
        AdsManager::OnBannerShown().Clear();
        AdsManager::OnBannerHidden().Clear();
    }
};

TEST_F(InterstitialOffersTest, TheGamesOfferShowsBetweenScenesButNeverLeavingInitSceneOrRateMeScene) {
    // Loaded before InitScene is left, so the empty journal is due to the scene rule and not to a
    // missing advert.
    Ready(AdKind::Interstitial);
    SwitchTo("MainMenu");
    EXPECT_THAT(journal, IsEmpty()) << "leaving InitScene";
    SwitchTo("RateMeScene");
    EXPECT_THAT(journal, ElementsAre("InterstitialShown", "InterstitialClosed"));
    // An interstitial has just been shown. Without an interval and with a new one loaded, only the
    // rule for RateMeScene can keep the next change quiet.
    AdMediation::settings().interstitialInterval = 0;
    Ready(AdKind::Interstitial);
    journal.clear();
    SwitchTo("MainMenu");
    EXPECT_THAT(journal, IsEmpty()) << "leaving RateMeScene";
    const auto offer = SceneLoaderBase::FindOffer<Game::InterstitialAdsOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->priority(), -300);
    // An offer with an empty scene list is not registered at all, so the lookup gives null.
    EXPECT_EQ(SceneLoaderBase::FindOffer<Game::PremiumInterAdOffer>(), nullptr) << "its list is empty";
}

TEST_F(InterstitialOffersTest, AChangeWaitsForTheInterstitialToClose) {
    SwitchTo("MainMenu");
    Ready(AdKind::Interstitial);
    SceneLoaderBase::SwitchToScene("level1");
    // A negative result would mean that the advert did not appear. The check is true for
    // interstitials too.
    ASSERT_GE(FramesUntil([] { return AdsManager::IsDisplayedRewardedVideo(); }), 0);
    // Thirty frames on, the old scene is still active and the change still counts as loading: the
    // loader waits for the close and not for a number of frames.
    Step(30);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    UntilUncovered();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "level1");
    EXPECT_EQ(CountLog("Scene Offer Shown with Ads: "), 1);
}

// A rewarded advert counts as the last advert: the next change within the interval shows none.
TEST_F(InterstitialOffersTest, NoInterstitialFollowsARewardedAdvertWithinTheInterval) {
    AdMediation::settings().interstitialInterval = 20;
    SwitchTo("MainMenu");
    // The interstitial is loaded before the rewarded advert shows, so the quiet change to level1
    // is down to the interval.
    Ready(AdKind::Interstitial);
    Ready(AdKind::Rewarded);
    ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
    UntilClosed();
    journal.clear();
    SwitchTo("level1");
    EXPECT_THAT(journal, IsEmpty());
    // A full 20 seconds on top of the time the change took, so the interval is over and the
    // waiting interstitial shows.
    Advance(20);
    SwitchTo("MainMenu");
    EXPECT_THAT(journal, ElementsAre("InterstitialShown", "InterstitialClosed"));
}

TEST_F(InterstitialOffersTest, AnOfferWithNothingLoadedIsNotShownAndSkips) {
    Game::InterstitialAdsOffer offer;
    EXPECT_FALSE(offer.CanBeShown("MainMenu", "level1"));
    EXPECT_EQ(offer.TryShow("MainMenu", "level1"), OfferReply::Skipped);
    Ready(AdKind::Interstitial);
    // From here the advert is loaded, and the three checks differ only in their scenes.
    EXPECT_TRUE(offer.CanBeShown("MainMenu", "level1"));
    EXPECT_FALSE(offer.CanBeShown("InitScene", "MainMenu"));
    EXPECT_FALSE(offer.CanBeShown("RateMeScene", "MainMenu"));
    EXPECT_EQ(offer.TryShow("MainMenu", "level1"), OfferReply::ShowWithAds);
}

TEST_F(InterstitialOffersTest, ThePromoOfferShowsOnlyAfterItsScenesWhileNoAdditionalAdvertIsAllowed) {
    Game::PremiumInterAdOffer premium;
    EXPECT_TRUE(premium.IsEmpty());
    EXPECT_EQ(premium.priority(), -290);
    premium.showInterAfterScenes = {"level1"};
    EXPECT_FALSE(premium.IsEmpty());
    // The list already names level1, so this refusal comes from the other condition.
    EXPECT_FALSE(premium.CanBeShown("level1")) << "additional adverts are allowed on a phone";

    AdsInterop::set_enabledAds(AdTypeFlags::None);
    Game::InterstitialAdsOffer primary;
    // The backend is marked ready directly, so the primary offer refuses because its kind is off
    // and not because nothing has loaded.
    AdMediation::SetReady(AdKind::Interstitial, true);
    EXPECT_FALSE(primary.CanBeShown("level1", "MainMenu")) << "the interstitial kind is off";
    EXPECT_TRUE(premium.CanBeShown("level1"));
    EXPECT_FALSE(premium.CanBeShown("MainMenu"));
    EXPECT_FALSE(premium.CanBeShown("InitScene"));
    // CanBeShown does not look for a promo manager, so it can say yes and TryShow still skip.
    // Callers must act on the reply.
    EXPECT_EQ(premium.TryShow("level1", "MainMenu"), OfferReply::Skipped) << "no promo manager is configured";
}

}  // namespace
