/*
 * Registers offers with the scene loader, starts real or simulated scene changes and steps frames
 * until they end, then checks the active scene, the suspended change, the log and the callbacks.
 * An offer is asked once a change is under way; it can put its own scene in place of the target,
 * hold the change while an advert shows, or let it pass. Completing the offer resumes what it
 * interrupted. The offers defined here answer from public fields, so a test can alter one after
 * registering it and see the loader react on its next query.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Application.hpp"
#include "engine/AudioListener.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "scene_flow/InitializeSceneOfferAttribute.hpp"
#include "scene_flow/SceneOfferBase.hpp"
#include "scene_flow/SceneOfferExtension.hpp"
#include "scene_flow/SleeplessSceneBaseOffer.hpp"
#include "tests/scene_flow/SceneFlowFixture.hpp"
#include "tests/scene_flow/TestDoubles.hpp"

namespace {

using ZUV::SceneManagement::InitializeSceneOfferAttribute;
using ZUV::SceneManagement::OfferReply;
using ZUV::SceneManagement::SceneNames;
using ZUV::SceneManagement::SceneOfferExtension;
using zuv::test::TestOffer;

// An offer that shows "RateMeScene" when leaving "level1".
class RateMeOffer : public ZUV::SceneManagement::SceneOfferBase {
public:
    // The default scene is one the build contains; passing another name lets a test make an offer
    // whose scene cannot be loaded.
    explicit RateMeOffer(bool advert, std::string scene = "RateMeScene") : advert(advert), scene(std::move(scene)) {}
    int priority() const override { return 10; }
    bool type() const override { return advert; }
    std::string OfferScene() const override { return scene; }
    const SceneNames* ScenesList() const override { return &scenes; }

    bool advert;
    std::string scene;
    // ScenesList hands out a pointer to this member, so clearing or editing it changes what the
    // loader sees without registering the offer again.
    SceneNames scenes{"level1"};
};

// Two independent ways to keep the screen awake: being in a listed scene, or IsNeverSleepScreen
// answering true whatever the scene.
class SleeplessOffer : public ZUV::SceneManagement::SleeplessSceneBaseOffer {
public:
    const SceneNames* ScenesList() const override { return &scenes; }
    bool IsNeverSleepScreen() override { return neverSleep; }
    SceneNames scenes{"level1"};
    bool neverSleep = false;
};

class SceneOffersTest : public zuv::test::SceneFlowFixture {
protected:
    // Runs one whole change, steps included. The assertion returns from this helper alone, so
    // after a failed change the calling test still goes on with its own checks.
    void Change(const std::string& scene) {
        SceneLoaderBase::SwitchToScene(scene);
        ASSERT_GT(FramesUntilComplete(), 0) << scene;
    }
};

TEST_F(SceneOffersTest, AnOfferSceneReplacesTheTargetAndItsCompletionMakesTheInterruptedChange) {
    Change("level1");
    // An advert offer listing level1: the way into level1 does not trigger it, the way out does.
    auto offer = std::make_shared<RateMeOffer>(true);
    SceneLoaderBase::AddOffer(offer);
    Change("MainMenu");
    EXPECT_EQ(ActiveScene(), "RateMeScene");
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "MainMenu");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "level1");

    // Completion starts a change to the suspended scene, MainMenu, and that change needs frames of
    // its own before the scene is active.
    offer->OnComplete();
    EXPECT_EQ(CountLog("Complete Offer and continue load: MainMenu"), 1);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "MainMenu");

    // Leaves level1 again soon after the completion, so the 65 s interval still holds the offer
    // back and MainMenu loads directly. Advancing 66 s before the next departure puts the clock
    // past the interval, and the offer scene appears again.
    Change("level1");
    Change("MainMenu");
    EXPECT_EQ(ActiveScene(), "MainMenu") << "within 65 s of the completion the offer waits";
    Change("level1");
    Advance(66);
    Change("MainMenu");
    EXPECT_EQ(ActiveScene(), "RateMeScene");
}

// The interval holds the offer back until game time is later than its end, not at its end.
TEST_F(SceneOffersTest, AnOfferWhoseIntervalEndsThisFrameWaitsForTheNext) {
    Advance(ZUV::SceneManagement::SceneOfferBase::default_interval + 1);  // "now - 65" is exact from here on
    RateMeOffer offer(false);
    offer.last_show_time = engine::Time::time() - ZUV::SceneManagement::SceneOfferBase::default_interval;
    // Guards the premise: the interval must end at exactly the current time, with no rounding
    // error, or the checks below would not exercise the boundary.
    ASSERT_EQ(offer.last_show_time + offer.Interval("level1"), engine::Time::time());
    EXPECT_FALSE(offer.IsDelayShowPassed("level1"));
    EXPECT_EQ(offer.TryShow("level1", "MainMenu"), OfferReply::Skipped);
    // One frame moves game time just past the end of the interval. Had the offer compared with
    // "not earlier than", it would already have been shown before this step.
    Step();
    EXPECT_TRUE(offer.IsDelayShowPassed("level1"));
    EXPECT_EQ(offer.TryShow("level1", "MainMenu"), OfferReply::ShownNoAds);
}

TEST_F(SceneOffersTest, AnAdvertOfferNeedsAConnectionAndAListedSceneButAPlainOneIsAlwaysAsked) {
    struct Case {
        bool advert;
        engine::NetworkReachability network;
        const char* from;
        const char* expected;
    };
    using engine::NetworkReachability;
    // The first row meets both conditions and shows the offer. The second lacks a connection and
    // the third leaves a scene outside the list, so both go on to level2. The last fails both
    // conditions, yet the plain offer is still shown.
    for (const Case& c : {Case{true, NetworkReachability::ReachableViaCarrierDataNetwork, "level1", "RateMeScene"},
                          Case{true, NetworkReachability::NotReachable, "level1", "level2"},
                          Case{true, NetworkReachability::ReachableViaLocalAreaNetwork, "MainMenu", "level2"},
                          Case{false, NetworkReachability::NotReachable, "MainMenu", "RateMeScene"}}) {
        engine::Application::set_internetReachability(c.network);
        // Goes to the starting scene before the offer is added, so the offer cannot step in on
        // this preparatory change.
        Change(c.from);
        auto offer = std::make_shared<RateMeOffer>(c.advert);
        SceneLoaderBase::AddOffer(offer);
        Change("level2");
        EXPECT_EQ(ActiveScene(), c.expected) << c.advert << " from " << c.from;
        // A new offer is made for each row and taken out again, so neither its show time nor its
        // presence affects the next row.
        SceneLoaderBase::RemoveOffer(offer);
    }
}

// With the offer's own scene as the target there is nothing to interrupt: the loader logs an error
// and leaves the suspended scene name empty, so no later completion has a change to resume.
TEST_F(SceneOffersTest, AChangeToTheOfferSceneItselfIsAnErrorAndGoesThereDirectly) {
    Change("level1");
    SceneLoaderBase::AddOffer(std::make_shared<RateMeOffer>(false));
    Change("RateMeScene");
    EXPECT_EQ(CountLog("You can't call transition to RateMeScene! You must configure offer handler in CustomSettings "
                       "scripts."),
              1);
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
}

TEST_F(SceneOffersTest, AnOfferWithoutScenesOrWithASceneOutsideTheBuildIsEmpty) {
    auto missing = std::make_shared<RateMeOffer>(true, "Missing");
    auto none = std::make_shared<RateMeOffer>(true, "None");
    auto unlisted = std::make_shared<RateMeOffer>(true);
    // Cleared after construction: this offer has a loadable scene, but no scene it could be shown
    // from.
    unlisted->scenes.clear();
    for (const auto& offer : {missing, none, unlisted}) {
        EXPECT_TRUE(offer->IsEmpty());
        SceneLoaderBase::AddOffer(offer);
    }
    // AddOffer takes the empty offers without complaint, and none of them is left in the list.
    EXPECT_TRUE(OwnOffers().empty());
    // The counterpart with default values is not empty, which ties the three results above to the
    // one thing changed in each.
    EXPECT_FALSE(std::make_shared<RateMeOffer>(true)->IsEmpty());
}

TEST_F(SceneOffersTest, ASleeplessOfferKeepsTheScreenAwakeInItsScenes) {
    auto offer = std::make_shared<SleeplessOffer>();
    SceneLoaderBase::AddOffer(offer);
    Change("level1");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    Change("MainMenu");
    // Leaving the listed scene puts the timeout back to 60 instead of leaving the screen awake.
    EXPECT_EQ(engine::Screen::sleepTimeout(), 60);

    offer->scenes.clear();
    // Offers are checked again at this point, so one that became empty after registration is
    // dropped here, and the screen keeps its normal timeout.
    SceneLoaderBase::CheckAllOffers("MainMenu", "level1");
    EXPECT_TRUE(OwnOffers().empty()) << "an emptied list makes it invalid";
    EXPECT_EQ(engine::Screen::sleepTimeout(), 60);

    auto always = std::make_shared<SleeplessOffer>();
    always->neverSleep = true;
    // This offer is never registered. Asking whether it is empty is what switches the screen to
    // never sleep, so IsEmpty has a side effect here; the offer then counts as empty because it
    // has no further work to do in scene changes.
    EXPECT_TRUE(always->IsEmpty());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(SceneOffersTest, ANamedSimulationWithoutOffersCoversReportsTheScreenAndCallsBack) {
    std::vector<std::string> calls;
    SceneLoaderBase::add_OnSimulatedScreen([&](const std::string& screen) { calls.push_back("screen " + screen); });
    SceneLoaderBase::SimulateTransition(
        "Shop", [&] { calls.push_back(SceneLoaderBase::IsLoadingLevel() ? "changed while loading" : "changed"); });
    // Zero is accepted because the simulated change may already be over without another frame.
    EXPECT_GE(FramesUntilComplete(), 0);
    EXPECT_THAT(calls, ::testing::ElementsAre("screen Shop", "changed"));
    EXPECT_EQ(ActiveScene(), "InitScene");
}

TEST_F(SceneOffersTest, AnOfferSceneShownInANamedSimulationKeepsItOpenUntilTheOfferCompletes) {
    auto offer = std::make_shared<TestOffer>(5, false);
    offer->scene = "RateMeScene";
    offer->onTryShow = [](const std::string& current, const std::string& target) {
        // In a named simulation the offer is given the screen's name as the current scene and a
        // fixed placeholder as the target, not the names of real scenes.
        EXPECT_EQ(current, "Shop");
        EXPECT_EQ(target, "Simulation-Scene");
        // The offer chooses its scene by setting the loader's target during the query; the reply
        // then says that something was shown without an advert.
        SceneLoaderBase::SetTargetScene("RateMeScene");
        return OfferReply::ShownNoAds;
    };
    SceneLoaderBase::AddOffer(offer);
    int changed = 0;
    SceneLoaderBase::SimulateTransition("Shop", [&] { ++changed; });
    ASSERT_GT(FramesUntil([] { return ActiveScene() == "RateMeScene"; }), 0);
    // A second's worth of frames shows that the simulation really waits for the offer and does not
    // merely finish late.
    Step(60);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "the offer scene is on top of the current one";
    EXPECT_EQ(CountLog("Load Offer scene: RateMeScene"), 1);

    // Completion takes the offer scene away again and lets the simulation finish: the scene count
    // falls from 2 to 1, InitScene is active and the callback has run once.
    SceneOfferExtension::CompleteOffer(*offer);
    EXPECT_EQ(CountLog("Complete offer"), 1);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(ActiveScene(), "InitScene");
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
}

TEST_F(SceneOffersTest, AnOfferSceneShownInANamedSimulationHasItsOwnListenerSwitchedOff) {
    auto offer = std::make_shared<TestOffer>(5, false);
    offer->scene = "RateMeScene";
    offer->onTryShow = [](const std::string&, const std::string&) {
        SceneLoaderBase::SetTargetScene("RateMeScene");
        return OfferReply::ShownNoAds;
    };
    SceneLoaderBase::AddOffer(offer);
    std::vector<engine::Ref<engine::AudioListener>> ears;
    // Gives every root object of a newly loaded scene a listener while the load is being
    // announced, so the offer scene has listeners by the time the loader deals with them.
    engine::SceneManager::add_sceneLoaded([&](engine::Scene scene, engine::LoadSceneMode) {
        for (engine::SceneObject* root : scene.GetRootGameObjects()) ears.emplace_back(root->AddComponent<engine::AudioListener>());
    });
    SceneLoaderBase::SimulateTransition("Shop", [] {});
    ASSERT_GT(FramesUntil([] { return ActiveScene() == "RateMeScene"; }), 0);
    ASSERT_FALSE(ears.empty());
    // InitScene stays open beneath the offer scene, so its listener would otherwise compete with
    // the one arriving on top.
    EXPECT_FALSE(ears.front()->enabled());
    for (std::size_t i = 1; i < ears.size(); ++i) EXPECT_TRUE(ears[i]->enabled()) << "only the first is switched off";
}

TEST_F(SceneOffersTest, AnAdvertInANamedSimulationIsWaitedFor) {
    auto advert = std::make_shared<TestOffer>(-300, true);
    advert->onTryShow = [](const std::string&, const std::string&) {
        ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(true);
        return OfferReply::ShowWithAds;
    };
    SceneLoaderBase::AddOffer(advert);
    int changed = 0;
    SceneLoaderBase::SimulateTransition("Shop", [&] { ++changed; });
    ASSERT_GT(FramesUntil([&] { return advert->asked == 1; }), 0);
    // The offer has been asked and its advert counts as visible, so the simulation must stay open
    // for these 60 frames without calling back.
    Step(60);
    EXPECT_EQ(changed, 0);
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(false);
    EXPECT_GE(FramesUntilComplete(), 0);
    EXPECT_EQ(changed, 1);
}

// The loader may be told the change is over while the advert still shows; the handler it then
// drops must not hear the advert close.
TEST_F(SceneOffersTest, AChangeCompletedDuringItsAdvertIsNotResumedWhenTheAdvertCloses) {
    auto advert = std::make_shared<TestOffer>(-300, true);
    advert->onTryShow = [](const std::string&, const std::string&) {
        ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(true);
        return OfferReply::ShowWithAds;
    };
    SceneLoaderBase::AddOffer(advert);
    SceneLoaderBase::SwitchToScene("level1");
    ASSERT_GT(FramesUntil([&] { return advert->asked == 1; }), 0);
    // Ends the change while the advert is still visible; closing the advert later must not restart
    // the load of level1.
    SceneLoaderBase::CompleteTransition();
    Step(40);  // the covering fade's work is over and the handler is gone
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(false);
    Step(120);
    EXPECT_EQ(ActiveScene(), "InitScene");
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(CountLog("Continue transition after all offers done"), 0);
}

// The exception does not escape into the frame loop: it is caught and logged with its type and
// message, and the simulation still counts as complete.
TEST_F(SceneOffersTest, AThrowingScreenChangedCallbackIsLoggedAfterTheChangeIsComplete) {
    SceneLoaderBase::SimulateTransition("Shop", [] { throw std::runtime_error("callback broke"); });
    EXPECT_GE(FramesUntilComplete(), 0);
    EXPECT_EQ(CountLog("ZUV SceneLoader ► On Screen Changed runtime_error - callback broke"), 1);
}

struct MarkedSceneOffer : TestOffer {
    MarkedSceneOffer() : TestOffer(7, false) {}
};
struct EmptyMarkedOffer : TestOffer {
    EmptyMarkedOffer() : TestOffer(8, false) { empty = true; }
};
struct ThrowingMarkedOffer : TestOffer {
    // Throws while being constructed, so there is never an object to add; creating the other
    // marked offers must go on regardless.
    ThrowingMarkedOffer() : TestOffer(9, false) { throw std::runtime_error("no offer today"); }
};

TEST_F(SceneOffersTest, MarkedOffersAreMadeOnceOnTheFirstOfferOperation) {
    InitializeSceneOfferAttribute::Mark<ThrowingMarkedOffer>();
    InitializeSceneOfferAttribute::Mark<EmptyMarkedOffer>();
    InitializeSceneOfferAttribute::Mark<MarkedSceneOffer>();
    // Marking the same type twice must still give a single offer.
    InitializeSceneOfferAttribute::Mark<MarkedSceneOffer>();
    // The first operation that touches the offers, and so the one that creates the marked ones.
    const auto& offers = OwnOffers();
    ASSERT_EQ(offers.size(), 1u) << "the game's sleepless offer has no scenes and is dropped too";
    EXPECT_NE(std::dynamic_pointer_cast<MarkedSceneOffer>(offers[0]), nullptr);
    EXPECT_EQ(CountLog("ZUV SceneLoader ► create offer runtime_error - no offer today"), 1);
    // Two survive: the marked offer and the game's interstitial one. The throwing, the empty and
    // the sleepless offer are not counted, and OwnOffers leaves the interstitial out, hence its
    // size of 1.
    EXPECT_EQ(CountLog("Initialize Scene Offers count: 2"), 1) << "with the game's interstitial offer";
    // A later operation must not create the marked offers again, so neither the list nor the
    // number of log lines grows.
    SceneLoaderBase::CheckAllOffers("MainMenu", "level1");
    EXPECT_EQ(OwnOffers().size(), 1u);
    EXPECT_EQ(CountLog("Initialize Scene Offers count"), 1);
}

}  // namespace
