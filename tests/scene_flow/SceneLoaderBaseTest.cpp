/*
 * Drives the base scene loader through whole changes: accepting or refusing a request, fading,
 * asking the offers, waiting for loadables, loading the target and falling back when it cannot be
 * found. The loader is reached through static calls, so offers, loadables and handlers registered
 * by a test are seen by each later change in it. Test doubles record when they are asked or
 * stepped and can be told to be invalid, unready or to throw. Log lines serve as evidence where
 * the final state alone would not show which path was taken.
 */
#include <memory>
#include <string>
#include <vector>

#include "ads_interop/AdsInterop.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "scene_flow/TransitionHandler.hpp"
#include "tests/scene_flow/SceneFlowFixture.hpp"
#include "tests/scene_flow/TestDoubles.hpp"
#include "ui_services/FadeType.hpp"
#include "ui_services/ServiceFade.hpp"
#include "ui_services/WarningPanel.hpp"

namespace {

using ::testing::ElementsAre;
using ZUV::ADS::AdsInterop;
using ZUV::SceneManagement::OfferReply;
using zuv::test::TestLoadable;
using zuv::test::TestOffer;

class SceneLoaderBaseTest : public zuv::test::SceneFlowFixture {};

// Start-up as the application runs it: the loader's hook switches away from "InitScene".
class SceneLoaderStartupTest : public zuv::test::SceneFlowFixture {
protected:
    // The flag has to be set before the base set-up, because that is where the engine boots.
    void SetUp() override {
        switchToFirstSceneAtStartup = true;
        SceneFlowFixture::SetUp();
    }
};

TEST_F(SceneLoaderStartupTest, InitSceneSwitchesToTheFirstSceneAtTheEndOfTheFirstFrame) {
    // Booting alone starts nothing; the change appears only after one full frame.
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    Step();
    ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(SceneLoaderBase::GetTransitionHandler()->target_scene, "MainMenu");
    EXPECT_EQ(CountLog("Apply TransitionHandlerMain: MainMenu"), 1);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(FailureCount(), 0);
}

TEST_F(SceneLoaderBaseTest, StartUpHookOutsideInitSceneChangesNothing) {
    engine::SceneManager::LoadScene("level1");
    Step();
    // Calls the start-up hook by hand while level1 is active, to show that it acts only from
    // InitScene.
    SceneLoaderBase::StaticAwake();
    Step(3);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(ActiveScene(), "level1");
}

TEST_F(SceneLoaderBaseTest, SwitchToNoSceneIsRefusedWithoutAFade) {
    // The word None and an empty name both stand for no scene. The answer is null, and the absent
    // fade screen shows that the refusal comes before any visual work.
    for (const char* target : {"None", ""}) {
        ClearLog();
        EXPECT_EQ(SceneLoaderBase::SwitchToScene(target), nullptr) << target;
        EXPECT_EQ(CountLog("Switch to Null scene is impossible!"), 1) << target;
        Step(2);
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
        EXPECT_EQ(ZUV::ServiceFade::Instance(), nullptr) << "no fade screen was needed";
    }
}

TEST_F(SceneLoaderBaseTest, SecondSwitchInTheSameFrameIsRefusedAndAnswersTheFirst) {
    const auto first = SceneLoaderBase::SwitchToScene("level1");
    const auto second = SceneLoaderBase::SwitchViaEmpty("level2");
    // Needed before the comparison, since two null answers would also be equal.
    ASSERT_NE(first, nullptr);
    // A refused request answers with the handler of the running change and not with null, so a
    // caller cannot take a non-null answer as proof that its own target was accepted.
    EXPECT_EQ(second, first);
    EXPECT_EQ(CountLog("There is still a transition to the scene, so the next transition is impossible!"), 1);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1");
    EXPECT_EQ(CountLog("Load target scene: level2"), 0);
    EXPECT_NE(SceneLoaderBase::SwitchToScene("level2"), nullptr) << "a new change may start once complete";
}

// The log shows both attempts, first the requested name and then the first scene. The fallback is
// not reported as an error.
TEST_F(SceneLoaderBaseTest, AMissingTargetFallsBackToTheFirstScene) {
    SceneLoaderBase::SwitchToScene("Nowhere");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(CountLog("Load target scene: Nowhere"), 1);
    EXPECT_EQ(CountLog("Load target scene: MainMenu"), 1);
    EXPECT_EQ(FailureCount(), 0);
}

TEST_F(SceneLoaderBaseTest, WithoutTheFirstSceneTheChangeNeverCompletesAndSaysSo) {
    // Makes the fallback target unfindable too, so the loader has nowhere left to go.
    ZUV::ZUVSettings::settings().first_scene_name = "Lost";
    SceneLoaderBase::SwitchToScene("Nowhere");
    // The answer -1 means that the limit of 600 frames ran out with the change still in progress.
    EXPECT_EQ(FramesUntilComplete(600), -1);
    EXPECT_EQ(CountLog("First scene Lost are not found."), 1);
    EXPECT_EQ(CountLog("stays covered and in progress"), 1);
    EXPECT_TRUE(ZUV::WarningPanel::IsShown());
    EXPECT_EQ(ActiveScene(), "InitScene");
    ClearLog();
    // The stuck change still counts as running, so a request for a scene that does exist is
    // refused as well.
    SceneLoaderBase::SwitchToScene("level1");
    EXPECT_EQ(CountLog("There is still a transition to the scene"), 1);
}

TEST_F(SceneLoaderBaseTest, OffersAreAskedHighestPriorityFirstAndAllSkippedClearsTheSuspendedScene) {
    std::vector<std::string> journal;
    auto sleepless = std::make_shared<TestOffer>(80, false, "80");
    auto loadable = std::make_shared<TestOffer>(40, false, "40");
    auto advert = std::make_shared<TestOffer>(-300, true, "-300");
    // Registered in the order -300, 80, 40, so the journal's order of 80, 40, -300 can come only
    // from the priorities.
    for (const auto& offer : {advert, sleepless, loadable}) {
        offer->journal = &journal;
        SceneLoaderBase::AddOffer(offer);
    }
    // Runs the offer check directly with made-up scene names. The previous scene becomes the first
    // argument, MainMenu, although InitScene is the active one.
    EXPECT_EQ(SceneLoaderBase::CheckAllOffers("MainMenu", "level1"), OfferReply::Skipped);
    EXPECT_THAT(journal, ElementsAre("80", "40", "-300"));
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
    EXPECT_EQ(CountLog("Check Scene Offers found: 4"), 1) << "with the game's interstitial offer";
    EXPECT_EQ(CountLog("All Offers are checked and skipped"), 1);
}

TEST_F(SceneLoaderBaseTest, AnAdvertOfferIsAskedOnlyWhenItCanBeShown) {
    auto advert = std::make_shared<TestOffer>(-300, true);
    // An advert offer that is not ready is passed over without being asked, yet stays registered,
    // so the second check can ask it.
    advert->canBeShown = false;
    SceneLoaderBase::AddOffer(advert);
    SceneLoaderBase::CheckAllOffers("MainMenu", "level1");
    EXPECT_EQ(advert->asked, 0);
    advert->canBeShown = true;
    SceneLoaderBase::CheckAllOffers("MainMenu", "level1");
    EXPECT_EQ(advert->asked, 1);
}

TEST_F(SceneLoaderBaseTest, AnInvalidOfferIsRemovedDuringTheCheckAndNotAskedAgain) {
    auto offer = std::make_shared<TestOffer>(10, false, "gone");
    offer->valid = false;
    SceneLoaderBase::AddOffer(offer);
    SceneLoaderBase::CheckAllOffers("MainMenu", "level1");
    // The second check proves the removal: the offer is not asked and the log still holds a single
    // removal line.
    SceneLoaderBase::CheckAllOffers("MainMenu", "level1");
    EXPECT_EQ(offer->asked, 0);
    EXPECT_TRUE(OwnOffers().empty());
    EXPECT_EQ(CountLog("Check Scene Offers removed invalid: TestOffer:"), 1);
}

TEST_F(SceneLoaderBaseTest, ARedirectingOfferSuspendsTheTargetAndIsNeverThePreviousScene) {
    auto offer = std::make_shared<TestOffer>(5, false);
    // Names the scene that belongs to the offer. The loader uses it to keep that scene from being
    // remembered as the previous one.
    offer->scene = "RateMeScene";
    SceneLoaderBase::AddOffer(offer);
    SceneLoaderBase::SwitchToScene("level1");
    // Installed after the change was requested but before any frame is stepped, so it is in place
    // when the offers are asked. It acts as an offer that sends the player to its own scene first.
    offer->onTryShow = [](const std::string&, const std::string&) {
        SceneLoaderBase::SetTargetScene("RateMeScene");
        return OfferReply::ShownNoAds;
    };
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "RateMeScene");
    // The redirect does not lose the original target: level1 is kept as the suspended scene, and
    // InitScene remains the previous one.
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "level1");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "InitScene");
    EXPECT_EQ(CountLog("Scene Offer redirect to RateMeScene: TestOffer:RateMeScene"), 1);

    // Without the redirect the second change reaches level1. It leaves from RateMeScene, but that
    // scene belongs to an offer, so the previous scene remains InitScene.
    offer->onTryShow = nullptr;
    SceneLoaderBase::SwitchToScene("level1");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "InitScene") << "the offer scene is not remembered";
    EXPECT_FALSE(SceneLoaderBase::TrySetPreviousSceneName("RateMeScene"));
    EXPECT_TRUE(SceneLoaderBase::TrySetPreviousSceneName("level2"));
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "level2");
}

TEST_F(SceneLoaderBaseTest, AChildrenAudienceSeesOnlyTheAdvertOfferChosenWithTheFillAmountFade) {
    AdsInterop::set_isChildrenAudience(true);
    auto chosen = std::make_shared<TestOffer>(-300, true, "chosen");
    auto other = std::make_shared<TestOffer>(-290, true, "other");
    // Not ready when the change is requested, so the choice falls on the other advert offer.
    other->canBeShown = false;
    SceneLoaderBase::AddOffer(chosen);
    SceneLoaderBase::AddOffer(other);
    // For a children audience the advert is chosen at the moment of the request, and that choice
    // also decides the fade type.
    const auto handler = SceneLoaderBase::SwitchToScene("level1");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->fade_type, ZUV::FadeType::FillAmount);
    chosen->canBeShown = false;  // no longer ready by the time the screen is covered
    EXPECT_GT(FramesUntilComplete(), 0);
    // The choice made at the request holds: the chosen offer is asked although it has stopped
    // being ready, and no other advert offer takes its place.
    EXPECT_EQ(chosen->asked, 1);
    EXPECT_EQ(other->asked, 0);

    AdsInterop::set_isChildrenAudience(false);
    EXPECT_EQ(SceneLoaderBase::SwitchToScene("level2")->fade_type, ZUV::FadeType::Standard);
}

TEST_F(SceneLoaderBaseTest, TheAdvertOfferChosenForAChildrenAudienceBelongsToThatChangeOnly) {
    AdsInterop::set_isChildrenAudience(true);
    auto advert = std::make_shared<TestOffer>(-300, true);
    SceneLoaderBase::AddOffer(advert);
    SceneLoaderBase::SwitchToScene("level1");
    EXPECT_GT(FramesUntilComplete(), 0);
    ASSERT_EQ(advert->asked, 1);
    // With a general audience readiness counts again when offers are asked. A choice left over
    // from the first change would raise the count to 2.
    AdsInterop::set_isChildrenAudience(false);
    advert->canBeShown = false;
    SceneLoaderBase::SwitchToScene("level2");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(advert->asked, 1) << "not ready for a general audience, so not asked";
}

TEST_F(SceneLoaderBaseTest, OfferBookkeepingIgnoresEmptyAndDuplicateOffersAndKeepsPriorityOrder) {
    auto high = std::make_shared<TestOffer>(80, false);
    auto low = std::make_shared<TestOffer>(-5, false);
    auto empty = std::make_shared<TestOffer>(0, false);
    empty->empty = true;
    // Five additions leave two entries, since the repeated offer, the empty one and the null one
    // are dropped.
    for (const auto& offer : {high, low, high, empty}) SceneLoaderBase::AddOffer(offer);
    SceneLoaderBase::AddOffer(nullptr);
    const auto& list = OwnOffers();
    ASSERT_EQ(list.size(), 2u);
    // The list runs from lowest to highest priority, so -5 comes before 80 although offers are
    // asked from the highest down. A search by type walks the list from the front and therefore
    // finds the lowest match.
    EXPECT_EQ(list[0], low);
    EXPECT_EQ(list[1], high);
    EXPECT_EQ(SceneLoaderBase::FindOffer<TestOffer>(), low);
    SceneLoaderBase::RemoveOffer(low);
    EXPECT_EQ(OwnOffers().size(), 1u);
    SceneLoaderBase::RemoveOffers<TestOffer>();
    EXPECT_TRUE(OwnOffers().empty());
    EXPECT_EQ(SceneLoaderBase::FindOffer<TestOffer>(), nullptr);
}

// Derived doubles: a lookup or removal by type must pass over the base doubles listed first.
struct MarkedOffer : TestOffer {
    using TestOffer::TestOffer;
};
struct MarkedLoadable : TestLoadable {
    using TestLoadable::TestLoadable;
};

TEST_F(SceneLoaderBaseTest, LookupsAndRemovalByTypeTouchOnlyThatType) {
    auto plain = std::make_shared<TestOffer>(1, false);
    auto marked = std::make_shared<MarkedOffer>(5, false);
    // Added before the plain offer but with the higher priority, 5 against 1, so it is listed
    // second. A search for the base type also matches derived offers, so the plain one is found
    // because it comes first.
    SceneLoaderBase::AddOffer(marked);
    SceneLoaderBase::AddOffer(plain);
    EXPECT_EQ(SceneLoaderBase::FindOffer<MarkedOffer>(), marked);
    EXPECT_EQ(SceneLoaderBase::FindOffer<TestOffer>(), plain) << "the first in priority order";
    SceneLoaderBase::RemoveOffers<MarkedOffer>();
    EXPECT_THAT(OwnOffers(), ElementsAre(plain));
    EXPECT_EQ(SceneLoaderBase::FindOffer<MarkedOffer>(), nullptr);

    auto first = std::make_shared<TestLoadable>("first");
    auto second = std::make_shared<MarkedLoadable>("second");
    // Two loadables in the order in which they are added. The search for the derived type has to
    // go past the first, while the base type matches at once.
    SceneLoaderBase::AddLoadable(first);
    SceneLoaderBase::AddLoadable(second);
    EXPECT_EQ(SceneLoaderBase::FindLoadable<MarkedLoadable>(), second);
    EXPECT_EQ(SceneLoaderBase::FindLoadable<TestLoadable>(), first);
}

TEST_F(SceneLoaderBaseTest, TheLoadableBeingWaitedForSetsTheShareAndTheShownProgressMovesAtMostOnePerSecond) {
    auto first = std::make_shared<TestLoadable>("first");
    auto second = std::make_shared<TestLoadable>("second");
    auto third = std::make_shared<TestLoadable>("third");
    for (const auto& loadable : {first, second, third}) SceneLoaderBase::AddLoadable(loadable);
    // Marked done only after registration; the count of 3 logged for the change still includes
    // them. The one in the middle is left as the one to wait for.
    first->done = third->done = true;
    second->progressValue = 0.6f;
    SceneLoaderBase::SwitchToScene("level1");
    ASSERT_GT(FramesUntil([&] { return second->steps > 0; }), 0);
    // Drops the earlier reports, so the measured steps belong to the wait for the second loadable.
    progress.clear();
    // At most 1/60 is gained per frame, so the 0.5333 expected here takes about 32 frames from
    // zero, and 60 are enough.
    Step(60);
    // Three loadables give shares of one third. The one being waited for is second, so one share
    // is complete and its own 0.6 fills part of the next: 0.3333 + 0.2 = 0.5333. The third adds
    // nothing yet, although it is done.
    const float goal = 1.0f / 3 + 0.6f / 3;
    ASSERT_FALSE(progress.empty());
    // The small allowance covers float rounding in the differences.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i] - progress[i - 1], 1.0f / 60 + 1e-5f);
    EXPECT_FLOAT_EQ(progress.back(), goal);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "the change waits for the pending loadable";
    second->done = true;
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(CountLog("Load resources for scene count: 3"), 1);
    EXPECT_EQ(CountLog("Load resources for scene: second"), 1);
    EXPECT_EQ(CountLog("Load resources for scene: first"), 0);
    EXPECT_EQ(CountLog("Load resources for scene done!"), 1);
    EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
}

TEST_F(SceneLoaderBaseTest, FinishedLoadablesAreNotWaitedForAndLeaveAnEmptyList) {
    auto loadable = std::make_shared<TestLoadable>("a");
    SceneLoaderBase::AddLoadable(loadable);
    // Already finished when added, so it gives the loader nothing to wait for.
    SceneLoaderBase::AddLoadable(std::make_shared<TestLoadable>("done", true));
    EXPECT_EQ(SceneLoaderBase::FindLoadable<TestLoadable>(), loadable);
    loadable->done = true;
    EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
    EXPECT_EQ(SceneLoaderBase::FindLoadable<TestLoadable>(), nullptr);
    // With nothing pending there is no action to run, so the answer is null and the log says so.
    EXPECT_EQ(SceneLoaderBase::LoadResourcesAction(), nullptr);
    EXPECT_EQ(CountLog("Not found waiting respurces for target scene"), 1);
}

TEST_F(SceneLoaderBaseTest, RemoveLoadableDisposesEveryEntryWithTheIdentifier) {
    auto a = std::make_shared<TestLoadable>("same");
    auto b = std::make_shared<TestLoadable>("same");
    auto other = std::make_shared<TestLoadable>("other");
    // The same loadable is added twice, along with a different one that shares its identifier.
    for (const auto& loadable : {a, b, other, a}) SceneLoaderBase::AddLoadable(loadable);
    SceneLoaderBase::RemoveLoadable(std::shared_ptr<ZUV::SceneManagement::ILoadable>(a));
    // Removal goes by identifier and not by pointer, so passing one loadable disposes its namesake
    // as well.
    EXPECT_TRUE(a->disposed);
    EXPECT_TRUE(b->disposed);
    EXPECT_FALSE(other->disposed);
    EXPECT_TRUE(SceneLoaderBase::IsResourcesAreWaiting());
    // Once the other loadable finishes nothing is waited for, which shows that no entry with the
    // removed identifier was left behind.
    other->done = true;
    EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
}

// One change meets throwing offers (one cannot even name its scene), a throwing loadable and a
// throwing progress handler: each is logged with its
// prefix, the ones after it still run, and the change completes.
TEST_F(SceneLoaderBaseTest, ThrowingOffersLoadablesAndProgressHandlersAreLoggedAndTheChangeGoesOn) {
    // The failing offers have priorities 50 and 30 and the working one has 10, so it is asked last
    // and its count of 1 proves that the failures did not stop the check.
    auto broken = std::make_shared<TestOffer>(50, false);
    broken->throws = true;
    auto nameless = std::make_shared<TestOffer>(30, false);
    nameless->sceneThrows = true;
    auto next = std::make_shared<TestOffer>(10, false);
    SceneLoaderBase::AddOffer(broken);
    SceneLoaderBase::AddOffer(nameless);
    SceneLoaderBase::AddOffer(next);
    auto loadable = std::make_shared<TestLoadable>("broken");
    loadable->throws = true;
    SceneLoaderBase::AddLoadable(loadable);
    int told = 0;
    const SceneLoaderBase::ProgressHandler throwing = [](float) { throw std::runtime_error("progress broke"); };
    const SceneLoaderBase::ProgressHandler counting = [&](float) { ++told; };
    // Added before the counting handler. An exception ends that one report, so the counter stays
    // at 0 throughout the change and rises only after the throwing handler has been removed.
    SceneLoaderBase::add_OnLoadProgressChange(throwing);
    SceneLoaderBase::add_OnLoadProgressChange(counting);

    SceneLoaderBase::SwitchToScene("level1");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1");
    EXPECT_EQ(next->asked, 1);
    EXPECT_EQ(CountLog("ZUV SceneLoader ► offer runtime_error - offer broke"), 1);
    // Not an exact count, because the scene of an offer may be read more than once during a
    // change.
    EXPECT_GT(CountLog("ZUV SceneLoader ► offer runtime_error - offer scene broke"), 0);
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "InitScene");
    EXPECT_EQ(CountLog("ZUV SceneLoader ► Loadable runtime_error - loadable broke"), 1);
    EXPECT_GT(CountLog("ZUV SceneLoader ► OnLoadProgressChange runtime_error - progress broke"), 0);
    EXPECT_EQ(told, 0) << "a throwing handler ends that report";
    SceneLoaderBase::remove_OnLoadProgressChange(throwing);
    SceneLoaderBase::ChangeLoadProgress(0.5f);
    EXPECT_EQ(told, 1);
}

TEST_F(SceneLoaderBaseTest, SceneNames) {
    // Names are compared without regard to case, here and for level1 below.
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("initscene"));
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none")) << "the build's first scene counts as none";
    // With no change running the target is simply the active scene; during a change it is the
    // scene being switched to.
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "InitScene");
    // Outside a change the call only writes a log line and sets nothing.
    SceneLoaderBase::SetTargetScene("level2");
    EXPECT_EQ(CountLog("You can set the target scene only when switching the scene transition."), 1);
    SceneLoaderBase::SwitchToScene("level1");
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "level1");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("LEVEL1"));
    EXPECT_FALSE(SceneLoaderBase::IsSceneActive("none"));
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "level1");
}

// Asked again, the loadable would fail again every frame and the change would never complete.
TEST_F(SceneLoaderBaseTest, ALoadableThatCannotGiveItsRoutineIsLoggedOnceAndNoLongerWaitedFor) {
    auto loadable = std::make_shared<TestLoadable>("no routine");
    // The failure comes when the loader asks for the routine, before any step of the work, unlike
    // a loadable that throws while running.
    loadable->enumeratorThrows = true;
    SceneLoaderBase::AddLoadable(loadable);
    SceneLoaderBase::SwitchToScene("level1");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1");
    // A single line over the whole change shows that the loadable was asked once and then given
    // up, which is what lets the change reach level1.
    EXPECT_EQ(CountLog("ZUV SceneLoader ► Loadable runtime_error - no routine"), 1);
}

}  // namespace
