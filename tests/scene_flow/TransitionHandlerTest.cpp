/*
 * Runs the loader's kinds of scene change frame by frame: standard, via the empty scene, simulated
 * and named simulated. In the usual course a fade covers the screen, the obscured event fires,
 * offers or adverts get their turn, the load runs, and a second fade uncovers. The tests use the
 * obscured event and the loader's busy state as marks to count frames from, then check scenes,
 * progress reports and log lines. Many of them stop or hold a change at one of these stages and
 * then step on, to show that no part of it continues.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads_interop/AdsInterop.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "scene_flow/TransitionHandler.hpp"
#include "tests/scene_flow/SceneFlowFixture.hpp"
#include "tests/scene_flow/TestDoubles.hpp"
#include "ui_services/ServiceFade.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ZUV::ServiceFade;
using ZUV::ADS::AdsInterop;
using ZUV::SceneManagement::OfferReply;
using ZUV::SceneManagement::TransitionHandler;
using zuv::test::TestLoadable;
using zuv::test::TestOffer;

class TransitionHandlerTest : public zuv::test::SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        // The handler is an object and method pair; TearDown passes the same pair to take it off
        // again before the base fixture closes down.
        SceneLoaderBase::add_OnScreenObscured({this, &TransitionHandlerTest::Obscured});
    }
    void TearDown() override {
        SceneLoaderBase::remove_OnScreenObscured({this, &TransitionHandlerTest::Obscured});
        SceneFlowFixture::TearDown();
    }
    // The fade screen may not exist yet, so a missing instance counts as switched off.
    static bool ScreenOn() { return ServiceFade::Instance() && ServiceFade::Instance()->gameObject().activeSelf(); }
    static bool LoadingUIShown() {
        const ServiceFade* screen = ServiceFade::Instance();
        // The loading UI is found by position, as the second child of the fade screen; changing
        // the order of the children would break this check.
        return screen && screen->gameObject().children().at(1)->activeSelf();
    }
    void Obscured() { ++obscured; }

    // Never reset by the fixture code here, so tests that run several changes set it back to 0
    // between them.
    int obscured = 0;
};

// At 60 frames per second the covering fade moves 1/30 a frame: it starts in the frame after
// the request, is full after 30 frames (0.5 s) and calls back in the next. The load takes two
// frames (one for the empty loadable check, one for the engine's load at the end of a frame);
// then the uncovering fade takes its 30 frames and switches the screen off in the next.
TEST_F(TransitionHandlerTest, StandardChangeTakesBothFadesAndTheLoadToTheFrame) {
    ASSERT_NE(SceneLoaderBase::SwitchToScene("level1"), nullptr);
    // Each count begins where the previous wait ended, so completion comes 31 + 1 + 1 = 33 frames
    // after the request.
    EXPECT_EQ(FramesUntil([&] { return obscured == 1; }), 31);
    EXPECT_EQ(FramesUntil([] { return ActiveScene() == "level1"; }), 1);
    EXPECT_EQ(FramesUntilComplete(), 1);
    EXPECT_TRUE(ScreenOn());
    EXPECT_EQ(FramesUntil([] { return !ScreenOn(); }), 30);
    EXPECT_EQ(ServiceFade::Instance()->GetComponent<engine::OpacityGroup>()->alpha, 0.0f);
    // The list must match exactly, so an additional, missing or reordered report fails as well.
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.01f), FloatEq(0.05f), FloatEq(1.0f)));
    EXPECT_EQ(CountLog("Prepare default transition Standard"), 1);
    EXPECT_EQ(CountLog("Complete TransitionHandlerMain: level1"), 1);
    EXPECT_EQ(FailureCount(), 0);
}

TEST_F(TransitionHandlerTest, ZeroDurationFadesAtOnceAndStillAsksTheOffers) {
    auto offer = std::make_shared<TestOffer>(1, false);
    SceneLoaderBase::AddOffer(offer);
    SceneLoaderBase::SwitchToScene("level1", ZUV::TransitionMethod::None);
    // Three frames in place of the standard change's 33: the fades take no time, but the obscured
    // event and the offer query still happen.
    EXPECT_EQ(FramesUntilComplete(), 3);
    EXPECT_FALSE(ScreenOn());
    EXPECT_EQ(offer->asked, 1);
    EXPECT_EQ(obscured, 1);
}

TEST_F(TransitionHandlerTest, AnimationDurationKeepsTheLoadingPartCoveredThatLongInRealTime) {
    SceneLoaderBase::SwitchToScene("level1")->AnimationDuration(3);
    ASSERT_GT(FramesUntil([&] { return !progress.empty(); }), 0);
    // Timing starts at the first progress report, when the screen is already covered, so the
    // fade's half second is not part of the 3 s. The tolerance of 2.5 frames is about 0.042 s.
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    ASSERT_GT(FramesUntilComplete(), 0);
    EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - start, 3.0, 2.5 / 60);
    EXPECT_EQ(ActiveScene(), "level1");
}

TEST_F(TransitionHandlerTest, HeldActivationReportsFullProgressAndWaitsCoveredUntilAllowed) {
    const auto handler = SceneLoaderBase::SwitchToScene("level1");
    // Set before the first frame runs, so the load cannot activate the scene before the hold
    // applies.
    handler->AllowSceneActivation(false);
    // 120 frames are far more than the 33 of an unhindered change, so it is the hold that keeps
    // InitScene active, although progress already reads 1.
    Step(120);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_TRUE(ScreenOn());
    EXPECT_EQ(ActiveScene(), "InitScene");
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(CountLog("Allow scene activation state changed to False"), 1);
    // Without an argument the call permits activation, and the loaded scene needs just two more
    // frames.
    handler->AllowSceneActivation();
    EXPECT_EQ(FramesUntilComplete(), 2);
    EXPECT_EQ(ActiveScene(), "level1");
}

TEST_F(TransitionHandlerTest, ViaEmptyUnloadsIntoTheEmptySceneThenLoadsWithItsProgressRanges) {
    SceneLoaderBase::SwitchViaEmpty("level1");
    ASSERT_GT(FramesUntil([&] { return obscured == 1; }), 0);
    // One frame after the screen is covered, the old scene has already given way to the empty one.
    Step();
    EXPECT_EQ(ActiveScene(), "None");
    // The active scene is called "None", so this also shows that the name comparison ignores case.
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none"));
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1");
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "the empty scene went with the single load";
    // Progress falls from 0.01 back to 0 when the target's own load begins, so listeners cannot
    // count on values that only rise.
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.01f), FloatEq(0.0f), FloatEq(0.6f), FloatEq(1.0f)));
    EXPECT_EQ(CountLog("Prepare transition via empty"), 1);
    EXPECT_EQ(CountLog("Load empty scene"), 1);
}

TEST_F(TransitionHandlerTest, SimulationShowsTheAdvertUnlessOneIsVisibleAndAnnouncesTheScreenAfterwards) {
    for (const bool alreadyVisible : {false, true}) {
        // In the second round an advert is visible from the start: the simulation then starts none
        // of its own and finishes without waiting for that one to close.
        AdsInterop::set_isFullscreenAdVisible(alreadyVisible);
        int shown = 0, changed = 0;
        const auto handler = SceneLoaderBase::SimulateTransition([&] { ++changed; }, [&] { ++shown; });
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->target_scene, "Simulation-Scene");
        ASSERT_GT(FramesUntil([&] { return obscured > 0; }), 0);
        EXPECT_EQ(shown, alreadyVisible ? 0 : 1) << alreadyVisible;
        if (!alreadyVisible) {
            // The callback merely counts and shows nothing, so the simulation waits here for an
            // advert that has not appeared yet. The test then plays the advert's part by switching
            // visibility on and off again.
            Step(30);
            EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel()) << "waits for the advert to close";
            AdsInterop::set_isFullscreenAdVisible(true);
            Step();
            EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
            AdsInterop::set_isFullscreenAdVisible(false);
        }
        EXPECT_GE(FramesUntilComplete(), 0);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(ActiveScene(), "InitScene");
        EXPECT_FALSE(LoadingUIShown()) << "a simulation shows no loading UI";
        obscured = 0;
        AdsInterop::set_isFullscreenAdVisible(false);
        // The uncovering fade needs about 31 frames; 40 let it finish, so the next round starts
        // with a clear screen.
        Step(40);
    }
    EXPECT_EQ(CountLog("Simulation call Screen Changed event"), 2);
}

TEST_F(TransitionHandlerTest, ASimulationWhoseAdvertFailsToStartGoesOnWithoutIt) {
    int changed = 0;
    SceneLoaderBase::SimulateTransition([&] { ++changed; }, [] { throw std::runtime_error("no fill"); });
    ASSERT_GT(FramesUntil([&] { return obscured > 0; }), 0);
    // Checked without another step: once the advert's start has thrown, the change completes in
    // the same frame that covered the screen.
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(CountLog("ZUV SceneLoader ► Show Ads runtime_error - no fill"), 1);
}

TEST_F(TransitionHandlerTest, LoadingUIIsShownWhileCoveredOnlyWhenVisible) {
    for (const bool visible : {true, false}) {
        // Two different targets, so the second round leaves level1 for level2 and has a real load
        // to do.
        SceneLoaderBase::SwitchToScene(visible ? "level1" : "level2")->VisibleLoading(visible);
        bool seen = false;
        FramesUntil([&] {
            // Sampled on every frame, because the loading UI is gone again once the change is
            // complete and a single check at the end would miss it.
            seen = seen || LoadingUIShown();
            return !SceneLoaderBase::IsLoadingLevel();
        });
        EXPECT_EQ(seen, visible);
        EXPECT_FALSE(LoadingUIShown());
        Step(40);
    }
}

// Stopping mid-cover interrupts the covering fade, whose callback then runs at once; the
// stopped change must not go on from there, nor end the next one.
TEST_F(TransitionHandlerTest, StopEndsTheChangeAndUncoversAtOnce) {
    SceneLoaderBase::SwitchToScene("level1");
    // Ten frames reach about a third of the 30-frame covering fade, so the screen is not fully
    // covered when the stop arrives.
    Step(10);
    ZUV::SceneManagement::TransitionHandler::Stop();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_FALSE(ScreenOn());
    EXPECT_EQ(CountLog("Stop transition action"), 1);
    // Interrupting the fade runs its callback, but a stopped change must not announce the screen
    // as covered.
    EXPECT_EQ(obscured, 0);
    SceneLoaderBase::SwitchToScene("level2");
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level2");
    EXPECT_EQ(CountLog("Load target scene: level1"), 0);
}

TEST_F(TransitionHandlerTest, AHandlerIsUsedOnceAndItsStartAndLoadRunOnce) {
    const auto handler = SceneLoaderBase::SwitchToScene("level1");
    EXPECT_GT(FramesUntilComplete(), 0);
    // The handler is kept alive past its change to show that a repeated start or load is logged
    // and ignored, and that applying it again gives null instead of a second change.
    handler->NextFrameInit();
    handler->ContinueLoad();
    EXPECT_EQ(CountLog("The call init the scene transition, was ignored since init already started."), 1);
    EXPECT_EQ(CountLog("was ignored since the load already started."), 1);
    EXPECT_EQ(SceneLoaderBase::ApplyTransition(handler), nullptr);
    EXPECT_EQ(CountLog("The current transition is considered completed and cannot be reused."), 1);
}

TEST_F(TransitionHandlerTest, AnAdvertOfferHoldsTheChangeUntilTheAdvertCloses) {
    auto advert = std::make_shared<TestOffer>(-300, true);
    advert->onTryShow = [](const std::string&, const std::string&) {
        AdsInterop::set_isFullscreenAdVisible(true);
        return OfferReply::ShowWithAds;
    };
    SceneLoaderBase::AddOffer(advert);
    SceneLoaderBase::SwitchToScene("level1");
    ASSERT_GT(FramesUntil([&] { return advert->asked == 1; }), 0);
    Step(120);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(ActiveScene(), "InitScene");
    EXPECT_EQ(CountLog("Scene Offer Shown with Ads: TestOffer:"), 1);
    // Closing the advert resumes the change inside this very call: the log line is there before
    // any further frame. The load itself still takes frames.
    AdsInterop::set_isFullscreenAdVisible(false);
    EXPECT_EQ(CountLog("Continue transition after all offers done"), 1);
    EXPECT_GT(FramesUntilComplete(), 0);
    EXPECT_EQ(ActiveScene(), "level1");
}

TEST_F(TransitionHandlerTest, AChangeStoppedDuringAnAdvertIgnoresTheAdvertsEnd) {
    auto advert = std::make_shared<TestOffer>(-300, true);
    advert->reply = OfferReply::ShowWithAds;
    SceneLoaderBase::AddOffer(advert);
    SceneLoaderBase::SwitchToScene("level1");
    ASSERT_GT(FramesUntil([&] { return advert->asked == 1; }), 0);
    // The stop arrives while the change waits for its advert. The ten frames after the advert's
    // end give a wrongly resumed load time to show up in the log.
    ZUV::SceneManagement::TransitionHandler::Stop();
    AdsInterop::set_isFullscreenAdVisible(false);
    Step(10);
    EXPECT_EQ(CountLog("Continue transition after all offers done"), 0);
    EXPECT_EQ(CountLog("Load target scene: level1"), 0);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

// A stop from inside the running change (a progress handler, a loadable's routine) ends it
// there: the target is never loaded, and nothing of the change runs on afterwards.
TEST_F(TransitionHandlerTest, AStopFromInsideTheLoadEndsItThere) {
    // Kept in a variable because the same handler has to be passed for adding and for removing.
    const SceneLoaderBase::ProgressHandler stopAtOnce = [](float) { TransitionHandler::Stop(); };
    auto loadable = std::make_shared<TestLoadable>("stopper");
    // Captures a raw pointer, since the loadable owns this callback and a shared pointer inside it
    // would keep the object alive for ever.
    loadable->onStep = [l = loadable.get()] {
        // Stops on the second step and not the first, so the routine is already under way and must
        // be cut off between steps.
        if (l->steps == 2) TransitionHandler::Stop();
    };
    struct Case {
        const char* where;
        std::function<void()> arrange, undo;
    };
    for (const Case& c :
         {Case{"the first progress report", [&] { SceneLoaderBase::add_OnLoadProgressChange(stopAtOnce); },
               [&] { SceneLoaderBase::remove_OnLoadProgressChange(stopAtOnce); }},
          Case{"a loadable's later step", [&] { SceneLoaderBase::AddLoadable(loadable); }, [] {}}}) {
        // The counts below are per case, so lines from the previous case must be gone.
        ClearLog();
        c.arrange();
        SceneLoaderBase::SwitchToScene("level1");
        // Succeeds because a stop also ends the loader's busy state, just as a normal completion
        // does.
        EXPECT_GT(FramesUntilComplete(), 0) << c.where;
        c.undo();
        Step(60);
        EXPECT_EQ(CountLog("Stop transition action"), 1) << c.where;
        EXPECT_EQ(CountLog("Load target scene: level1"), 0) << c.where;
        EXPECT_EQ(ActiveScene(), "InitScene") << c.where;
        EXPECT_FALSE(ScreenOn()) << c.where;
    }
    // The loadable takes part in the second case alone, so a total of 2 means its routine never
    // ran again after the stop.
    EXPECT_EQ(loadable->steps, 2);
}

// A change stopped as the screen is covered, or while via-empty unloads the scene left,
// asks no offer, shows no advert and leaves the scenes as they were.
TEST_F(TransitionHandlerTest, AChangeStoppedOnceCoveredGoesNoFurther) {
    auto offer = std::make_shared<TestOffer>(1, false);
    SceneLoaderBase::AddOffer(offer);
    bool stopWhenObscured = false;
    // Registered once for all the cases; the flag decides whether the event itself stops the
    // change or the test does so after the frame.
    const engine::Action stop = [&] {
        if (stopWhenObscured) TransitionHandler::Stop();
    };
    SceneLoaderBase::add_OnScreenObscured(stop);
    // Raised by the plain simulation's advert callback; the other kinds are given none.
    int adverts = 0;
    struct Case {
        const char* kind;
        bool inTheEvent;
        std::function<void()> start;
    };
    for (const Case& c :
         {Case{"main", true, [] { SceneLoaderBase::SwitchToScene("level1"); }},
          Case{"via empty", true, [] { SceneLoaderBase::SwitchViaEmpty("level1"); }},
          Case{"simulation", true, [&] { SceneLoaderBase::SimulateTransition(engine::Action(), [&] { ++adverts; }); }},
          Case{"named simulation", true, [] { SceneLoaderBase::SimulateTransition("Shop", engine::Action()); }},
          // Last: the unload already under way empties the scene left.
          Case{"via empty, unloading", false, [] { SceneLoaderBase::SwitchViaEmpty("level1"); }}}) {
        stopWhenObscured = c.inTheEvent;
        obscured = 0;
        c.start();
        ASSERT_GT(FramesUntil([&] { return obscured == 1; }), 0) << c.kind;
        // Comes after the covering frame has ended, when the via-empty change has already begun to
        // unload. That cannot be undone, so this case ends in "None" while the others stay in
        // InitScene.
        if (!c.inTheEvent) TransitionHandler::Stop();
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << c.kind;
        // 60 frames are enough for a change that wrongly went on to ask the offer, show the advert
        // or load its target.
        Step(60);
        EXPECT_EQ(offer->asked, 0) << c.kind;
        EXPECT_EQ(adverts, 0) << c.kind;
        EXPECT_EQ(ActiveScene(), c.inTheEvent ? "InitScene" : "None") << c.kind;
        EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << c.kind;
        EXPECT_FALSE(LoadingUIShown()) << c.kind;
    }
    // The handler refers to a local flag, so it has to be removed before that flag goes out of
    // scope.
    SceneLoaderBase::remove_OnScreenObscured(stop);
}

}  // namespace
