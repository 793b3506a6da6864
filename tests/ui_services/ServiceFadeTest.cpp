/*
 * Tests the full-screen fade that covers and uncovers the picture, either by the opacity of a
 * group or by the fill amount of an image. A fade tells the listed receivers, moves its value
 * frame by frame in real time and runs its callback at the end; with nothing to animate, this
 * happens before the call returns. One fade runs at a time: a new one first ends the old one,
 * whose callback still runs, and logs that. The screen object is made on first use, so the
 * fixture's helpers need a fade or SetAlpha call before them.
 */
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/Graphic.hpp"
#include "engine/Image.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/ServiceFade.hpp"

namespace {

using ZUV::IFadeCallbackReceiver;
using ZUV::ServiceFade;

// Counted in the log to tell how many fades were cut short, so it has to match the logged text
// letter for letter.
constexpr const char* kInterrupted = "ServieFade ► The current dimming operation is interrupted to start a new one.";

struct Receiver : IFadeCallbackReceiver {
    int dark = 0, visible = 0;
    // Runs after the count went up, so a receiver that removes itself here has still counted the
    // call.
    std::function<void()> onDark;
    void OnScreenBeganToGetDark() override {
        ++dark;
        if (onDark) onDark();
    }
    void OnScreenBecameFullyVisible() override { ++visible; }
};

// Equal to any receiver of its own class, as the banner lifecycle is.
struct PerClassReceiver : Receiver {
    // The cast also accepts derived classes, so a DerivedReceiver is equal to a PerClassReceiver
    // too.
    bool Equals(const IFadeCallbackReceiver& other) const override {
        return dynamic_cast<const PerClassReceiver*>(&other) != nullptr;
    }
};
struct DerivedReceiver : PerClassReceiver {};

class ServiceFadeTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        Step();
        // Registering a receiver does not make the screen; `Instance()` is still null after this.
        ServiceFade::AddReceiver(receiver);
    }

    static engine::SceneObject& screen() { return ServiceFade::Instance()->gameObject(); }
    static engine::OpacityGroup& group() { return *screen().GetComponent<engine::OpacityGroup>(); }
    static engine::Graphic& background() { return *screen().GetComponent<engine::Graphic>(); }
    // Relies on the template's child order: the fill image first, then the loading UI at 1 and 2.
    static engine::Image& fill() { return *screen().children()[0]->GetComponent<engine::Image>(); }
    // The loading UI beyond the fill image.
    static bool loadingShown() { return screen().children()[1]->activeSelf() && screen().children()[2]->activeSelf(); }

    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
};

// --- Timing of both kinds -------------------------------------------------------------------

struct TimingCase {
    const char* name;
    bool fillKind;
    bool startCovered;
    std::function<engine::RoutineHandle(engine::Action)> start;
    int frames;  // at 60 frames per second
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class FadeTimingTest : public ServiceFadeTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FadeTimingTest, EndsOnItsFrameAndTellsReceiversOnce) {
    const TimingCase& c = GetParam();
    // A zero duration ends inside the call, so the screen is covered before the counts start.
    if (c.startCovered) {
        if (c.fillKind) ServiceFade::FadeScreenFillAmount(1, 0, {}, false);
        else ServiceFade::FadeScreen(1, 0, {});
    }
    // The reset after this writes into the registered object; a new object would not be on the
    // service's list.
    const bool covers = !c.startCovered;
    *receiver = {};
    int called = 0;
    const engine::RoutineHandle handle = c.start([&] { ++called; });
    EXPECT_TRUE(handle.IsRunning());
    // Receivers hear of the dark as the cover starts; the news of full visibility is checked after
    // the end.
    EXPECT_EQ(receiver->dark, covers ? 1 : 0);
    EXPECT_TRUE(screen().activeSelf());

    EXPECT_EQ(FramesUntil([&] { return called > 0; }), c.frames);
    Step(30);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(receiver->dark, covers ? 1 : 0);
    EXPECT_EQ(receiver->visible, covers ? 0 : 1);
    EXPECT_EQ(screen().activeSelf(), covers);
    EXPECT_FLOAT_EQ(c.fillKind ? fill().fillAmount() : group().alpha, covers ? 1.0f : 0.0f);
}

// For the one-second fill cover, 30 frames of filling and 30 of holding make 60; the one-second
// fill uncover ends after its 30. The last argument takes each test's name from its case, so the
// names have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    BothKinds, FadeTimingTest,
    ::testing::Values(
        TimingCase{"AlphaCoverHalfSecond", false, false,
                   [](auto cb) { return ServiceFade::FadeScreen(1, 0.5f, cb); }, 30},
        TimingCase{"AlphaCoverOneSecond", false, false, [](auto cb) { return ServiceFade::FadeScreen(1, 1, cb); }, 60},
        TimingCase{"AlphaUncover", false, true, [](auto cb) { return ServiceFade::FadeScreen(0, 0.5f, cb); }, 30},
        TimingCase{"SceneTransitionClose", false, false,
                   [](auto cb) { return ServiceFade::SceneTransition(false, cb, 0.5f); }, 30},
        TimingCase{"SceneTransitionOpen", false, true,
                   [](auto cb) { return ServiceFade::SceneTransition(true, cb, 1); }, 60},
        // A covering fill fills in half the duration, then holds for the other half.
        TimingCase{"FillCoverOneSecond", true, false,
                   [](auto cb) { return ServiceFade::FadeScreenFillAmount(1, 1, cb, false); }, 60},
        TimingCase{"FillCoverHalfSecond", true, false,
                   [](auto cb) { return ServiceFade::FadeScreenFillAmount(1, 0.5f, cb, true); }, 30},
        // An uncovering fill does not hold.
        TimingCase{"FillUncover", true, true,
                   [](auto cb) { return ServiceFade::FadeScreenFillAmount(0, 1, cb, false); }, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceFadeTest, RunsInRealTimeWhileThePauseStopsGameTime) {
    // Game time stands still at scale 0; the usual 30 frames show that the fade does not count it.
    engine::Time::set_timeScale(0);
    bool done = false;
    ServiceFade::FadeScreen(1, 0.5f, [&] { done = true; });
    EXPECT_EQ(FramesUntil([&] { return done; }), 30);
}

TEST_F(ServiceFadeTest, GoesOnThroughASceneChange) {
    bool done = false;
    ServiceFade::FadeScreen(1, 0.5f, [&] { done = true; });
    // 10 of the 30 frames pass before the load, which leaves 20 for after it.
    Step(10);
    engine::SceneManager::LoadScene("First");
    EXPECT_EQ(FramesUntil([&] { return done; }), 20);
}

TEST_F(ServiceFadeTest, CoveringFillShowsTheLoadingUIOnceFilledWhenAsked) {
    for (bool visible_loading_ui : {true, false}) {
        // The first pass leaves the loading UI on and its fade still holding; this call and the
        // next clear both away.
        ServiceFade::HideLoadingUI();
        ServiceFade::FadeScreenFillAmount(0, 0, {}, false);
        ServiceFade::FadeScreenFillAmount(1, 1, {}, visible_loading_ui);
        // 28 frames and the step inside the call make 29 of 30, so the image is not yet full. The
        // next frame fills it, and the loading UI appears one frame later.
        Step(28);  // the first of the 30 fill steps ran inside the call
        EXPECT_LT(fill().fillAmount(), 1.0f);
        Step();
        EXPECT_FLOAT_EQ(fill().fillAmount(), 1.0f);
        EXPECT_FALSE(loadingShown());
        Step();
        EXPECT_EQ(loadingShown(), visible_loading_ui);
    }
}

TEST_F(ServiceFadeTest, FillFadeDrawsOnlyTheFillImageAndAlphaFadeHidesIt) {
    ServiceFade::FadeScreenFillAmount(1, 1, {}, false);
    EXPECT_FALSE(group().enabled());
    EXPECT_FALSE(background().enabled());
    EXPECT_TRUE(fill().gameObject().activeSelf());

    ServiceFade::FadeScreen(1, 1, {});
    EXPECT_TRUE(group().enabled());
    EXPECT_TRUE(background().enabled());
    EXPECT_FALSE(fill().gameObject().activeSelf());
    // A single fill step had run, yet the image reads full after the alpha fade took over, not 1 /
    // 30.
    EXPECT_FLOAT_EQ(fill().fillAmount(), 1.0f);
}

// --- Immediate fades and fades that are over at once ------------------------------------------

TEST_F(ServiceFadeTest, ZeroDurationFadesCompleteInsideTheCall) {
    struct Case {
        std::function<engine::RoutineHandle(engine::Action)> start;
        bool covered;
    };
    // The order matters: each uncovering case starts from the cover made by the case before it.
    const Case cases[] = {
        {[](auto cb) { return ServiceFade::FadeScreen(1, 0, cb); }, true},
        {[](auto cb) { return ServiceFade::FadeScreen(0, 0, cb); }, false},
        {[](auto cb) { return ServiceFade::FadeScreenFillAmount(1, 0, cb, false); }, true},
        // The fill lands on its target and an uncovered screen goes off, as when a job ends.
        {[](auto cb) { return ServiceFade::FadeScreenFillAmount(0, 0, cb, false); }, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        *receiver = {};
        int called = 0;
        EXPECT_FALSE(cases[i].start([&] { ++called; }));
        EXPECT_EQ(called, 1);
        EXPECT_EQ(screen().activeSelf(), cases[i].covered);
        EXPECT_EQ(receiver->dark, cases[i].covered ? 1 : 0);
        EXPECT_EQ(receiver->visible, cases[i].covered ? 0 : 1);
        if (i >= 2) EXPECT_FLOAT_EQ(fill().fillAmount(), cases[i].covered ? 1.0f : 0.0f);
        else EXPECT_FLOAT_EQ(group().alpha, cases[i].covered ? 1.0f : 0.0f);
    }
}

TEST_F(ServiceFadeTest, FadeToTheCurrentAlphaEndsInsideTheCall) {
    ServiceFade::FadeScreen(1, 0, {});
    bool done = false;
    EXPECT_FALSE(ServiceFade::FadeScreen(1, 0.5f, [&] { done = true; }));
    EXPECT_TRUE(done);
    // A later fade interrupts nothing.
    ServiceFade::FadeScreen(0, 0.5f, {});
    // An entry here would mean that the finished fade was still held as running.
    EXPECT_EQ(CountLog(kInterrupted), 0);
}

TEST_F(ServiceFadeTest, PartialDimOfASwitchedOffScreenStaysUnseen) {
    bool done = false;
    ServiceFade::FadeScreen(0.5f, 0.5f, [&] { done = true; });
    EXPECT_FALSE(screen().activeSelf());
    // The screen stays off from start to end, yet the fade takes its 30 frames, so the routine
    // does not depend on an active screen.
    EXPECT_EQ(FramesUntil([&] { return done; }), 30);
    EXPECT_FALSE(screen().activeSelf());
    EXPECT_FLOAT_EQ(group().alpha, 0.5f);
    // The sum is 0 when neither call came: half dark counts neither as covered nor as visible.
    EXPECT_EQ(receiver->dark + receiver->visible, 0);
}

TEST_F(ServiceFadeTest, TransparentBlackSelectsTheTemplateColour) {
    const engine::Color templateColour{0, 0, 0, 1};
    struct Case {
        engine::Color asked, shown;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, templateColour},
        {{0, 0, 0, 1e-6f}, templateColour},
        {{0, 0, 0, 0.001f}, {0, 0, 0, 0.001f}},
        {{1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}},
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
    };
    // An alpha of 1e-6 still counts as zero and 0.001 does not, so the tolerance lies between
    // them.
    for (const Case& c : cases) {
        ServiceFade::FadeScreen(1, 0.5f, {}, c.asked);
        EXPECT_EQ(background().color, c.shown);
    }
    ServiceFade::FadeScreen(1, 0.5f, {});
    EXPECT_EQ(background().color, templateColour);
}

// --- Interruption ---------------------------------------------------------------------------

TEST_F(ServiceFadeTest, NewFadeInterruptsTheRunningOneAndStartsFromItsAlpha) {
    int first = 0, second = 0;
    ServiceFade::FadeScreen(1, 1, [&] { ++first; });
    // The step inside the call and these 14 make 15 of 60, hence an alpha of 0.25.
    Step(14);
    EXPECT_FLOAT_EQ(group().alpha, 0.25f);

    ServiceFade::FadeScreen(0, 0.5f, [&] { ++second; });
    // The cut-off fade's callback runs inside the new call, before its own end would have come.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(CountLog(kInterrupted), 1);
    // The whole duration for the remaining distance.
    EXPECT_EQ(FramesUntil([&] { return second > 0; }), 30);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(screen().activeSelf());
    EXPECT_EQ(receiver->dark, 1);
    EXPECT_EQ(receiver->visible, 1);
}

TEST_F(ServiceFadeTest, EveryKindAndSetAlphaInterruptEveryKind) {
    const std::function<void()> interrupters[] = {
        [] { ServiceFade::FadeScreen(1, 1, {}); },
        [] { ServiceFade::FadeScreenFillAmount(1, 1, {}, false); },
        [] { ServiceFade::SetAlpha(0.3f); },
    };
    for (bool fillKind : {false, true})
        for (const auto& interrupt : interrupters) {
            // Back to an open screen. This may cut off the fade of the pass before, so the log is
            // cleared after it.
            ServiceFade::FadeScreen(0, 0, {});
            int called = 0;
            if (fillKind) ServiceFade::FadeScreenFillAmount(1, 1, [&] { ++called; }, false);
            else ServiceFade::FadeScreen(1, 1, [&] { ++called; });
            Step(5);
            ClearLog();
            const int dark = receiver->dark;
            interrupt();
            EXPECT_EQ(called, 1);
            EXPECT_EQ(CountLog(kInterrupted), 1);
            // Outlasts the one-second fades, so a callback that came twice would show.
            Step(120);
            EXPECT_EQ(called, 1);
            EXPECT_LE(receiver->dark - dark, 1);  // only the new fade's own
        }
}

TEST_F(ServiceFadeTest, SetAlphaLeavesScreenStateAndReceiversAlone) {
    ServiceFade::FadeScreen(1, 1, {});
    Step(5);
    *receiver = {};
    ServiceFade::SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(group().alpha, 0.3f);
    EXPECT_TRUE(screen().activeSelf());
    // A fade still running would move the alpha off 0.3 within these frames.
    Step(5);
    EXPECT_FLOAT_EQ(group().alpha, 0.3f);
    EXPECT_EQ(receiver->dark + receiver->visible, 0);
}

TEST_F(ServiceFadeTest, ThrowingCallbackOfAnInterruptedFadeIsLogged) {
    ServiceFade::FadeScreen(1, 1, [] { throw std::runtime_error("boom"); });
    Step(5);
    bool done = false;
    // The old callback throws inside this call; the exception must not get out or keep the new
    // fade from starting.
    ServiceFade::FadeScreen(0, 0.5f, [&] { done = true; });
    EXPECT_EQ(CountLog("Service Fade Callback"), 1);
    EXPECT_EQ(CountLog("boom"), 1);
    EXPECT_EQ(FramesUntil([&] { return done; }), 30);
}

// An interrupted fade's callback that starts another fade must not leave two fades running.
TEST_F(ServiceFadeTest, FadeStartedByAnInterruptedCallbackIsInterruptedToo) {
    int started = 0;
    ServiceFade::FadeScreen(1, 1, [&] { ServiceFade::FadeScreen(1, 2, [&] { ++started; }); });
    Step(5);
    bool done = false;
    // This call cuts off the first fade, whose callback starts a two-second one; that one is cut
    // off in turn before the new fade goes on. Hence two log entries and one `started`.
    ServiceFade::FadeScreen(0, 0.5f, [&] { done = true; });
    EXPECT_EQ(started, 1);
    EXPECT_EQ(CountLog(kInterrupted), 2);
    EXPECT_EQ(FramesUntil([&] { return done; }), 30);
    // A leftover two-second fade would raise the alpha again during these frames.
    Step(60);
    EXPECT_FLOAT_EQ(group().alpha, 0.0f);
    EXPECT_FALSE(screen().activeSelf());
}

// --- Receivers ------------------------------------------------------------------------------

TEST_F(ServiceFadeTest, ReceiversAreKeptOncePerTheirOwnEquality) {
    // SetUp has added this one already; a single dark call below shows that it is listed once.
    ServiceFade::AddReceiver(receiver);
    auto perClass = std::make_shared<PerClassReceiver>();
    auto sameClass = std::make_shared<PerClassReceiver>();
    auto derived = std::make_shared<DerivedReceiver>();
    ServiceFade::AddReceiver(perClass);
    ServiceFade::AddReceiver(sameClass);
    ServiceFade::FadeScreen(1, 0, {});
    EXPECT_EQ(receiver->dark, 1);
    EXPECT_EQ(perClass->dark, 1);
    EXPECT_EQ(sameClass->dark, 0);
    EXPECT_EQ(ServiceFade::FindReceiver<PerClassReceiver>(), perClass);
    // `perClass` is a Receiver as well, but the fixture's receiver came onto the list before it.
    EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), receiver);

    ServiceFade::RemoveReceiver(*sameClass);  // equal to the listed one
    EXPECT_EQ(ServiceFade::FindReceiver<PerClassReceiver>(), nullptr);
    ServiceFade::AddReceiver(derived);
    ServiceFade::RemoveReceiver<PerClassReceiver>();  // and what derives from it
    EXPECT_EQ(ServiceFade::FindReceiver<PerClassReceiver>(), nullptr);
    EXPECT_EQ(ServiceFade::FindReceiver<Receiver>(), receiver);
}

TEST_F(ServiceFadeTest, ReceiverThatLeavesOrThrowsDoesNotStopTheOthers) {
    struct Throwing : Receiver {
        void OnScreenBeganToGetDark() override {
            ++dark;
            throw std::runtime_error("receiver failed");
        }
    };
    auto leaving = std::make_shared<Receiver>();
    // Changes the list while the service is going through it.
    leaving->onDark = [&] { ServiceFade::RemoveReceiver(*leaving); };
    auto throwing = std::make_shared<Throwing>();
    auto last = std::make_shared<Receiver>();
    ServiceFade::RemoveReceiver(*receiver);
    ServiceFade::AddReceiver(leaving);
    ServiceFade::AddReceiver(throwing);
    ServiceFade::AddReceiver(last);

    ServiceFade::FadeScreen(1, 0, {});
    // The screen is covered already, and the receivers are told all the same.
    ServiceFade::FadeScreen(1, 0, {});
    EXPECT_EQ(leaving->dark, 1);
    EXPECT_EQ(throwing->dark, 2);  // logged, and kept
    EXPECT_EQ(last->dark, 2);
    EXPECT_EQ(CountLog("ServiceFade"), 2);
    EXPECT_EQ(CountLog("receiver failed"), 2);
}

TEST_F(ServiceFadeTest, ReceiverRemovedByAnEarlierOneIsNotTold) {
    auto second = std::make_shared<Receiver>();
    // The removal falls between the two calls, so the service has to check that a receiver is
    // still listed right before telling it.
    receiver->onDark = [&] { ServiceFade::RemoveReceiver(*second); };
    ServiceFade::AddReceiver(second);
    ServiceFade::FadeScreen(1, 0, {});
    EXPECT_EQ(receiver->dark, 1);
    EXPECT_EQ(second->dark, 0);
}

TEST_F(ServiceFadeTest, ThrowingEqualityIsLoggedWhileAdding) {
    struct BadEquality : Receiver {
        bool Equals(const IFadeCallbackReceiver&) const override { throw std::logic_error("no equality"); }
    };
    auto bad = std::make_shared<BadEquality>();
    // The two additions together log one failed comparison, and the receiver whose equality throws
    // stays on the list.
    ServiceFade::AddReceiver(bad);
    ServiceFade::AddReceiver(std::make_shared<Receiver>());
    EXPECT_EQ(CountLog("no equality"), 1);
    ServiceFade::FadeScreen(1, 0, {});
    EXPECT_EQ(bad->dark, 1);
}

// --- The screen -----------------------------------------------------------------------------

TEST_F(ServiceFadeTest, ScreenIsMadeOnceUnderTheServiceCanvasAndSurvivesSceneChanges) {
    // Made before the screen, to show that the screen still goes ahead of it in the child order.
    engine::SceneObject::CreateUI("Earlier", &ZUV::ServiceContainer::canvas());
    EXPECT_EQ(ServiceFade::Instance(), nullptr);
    ServiceFade::SetAlpha(0);
    ServiceFade* agent = ServiceFade::Instance();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(screen().parent(), &ZUV::ServiceContainer::canvas().gameObject());
    EXPECT_EQ(screen().parent()->children().front().get(), &screen());
    EXPECT_FALSE(screen().activeSelf());

    engine::SceneManager::LoadScene("First");
    Step(2);
    ServiceFade::FadeScreen(1, 0.5f, {});
    EXPECT_EQ(ServiceFade::Instance(), agent);
    // The two are "Earlier" and the screen, so the new scene brought no second screen.
    EXPECT_EQ(ZUV::ServiceContainer::canvas().gameObject().children().size(), 2u);

    // A second fade component gives way to the registered one.
    engine::SceneObject::CreateUI("Stray")->AddComponent<ServiceFade>();
    Step();
    EXPECT_EQ(ServiceFade::Instance(), agent);
    // The object "Stray" stays; it lost just the component.
    EXPECT_EQ(engine::SceneObject::Find("Stray")->GetComponent<ServiceFade>(), nullptr);
}

TEST_F(ServiceFadeTest, LoadingUISwitchesEveryDirectChild) {
    ServiceFade::ShowLoadingUI();  // no screen yet: nothing
    ServiceFade::SetAlpha(0);
    ServiceFade::ShowLoadingUI();
    // The fill image is a direct child too, so it is switched along with the loading UI.
    for (const auto& child : screen().children()) EXPECT_TRUE(child->activeSelf());
    ServiceFade::HideLoadingUI();
    for (const auto& child : screen().children()) EXPECT_FALSE(child->activeSelf());
}

TEST_F(ServiceFadeTest, WithoutTheTemplateReceiversAndCallbacksAreToldAtOnce) {
    // With the resources read from another folder the template is not found, and no screen can be
    // made.
    engine::Resources::SetRoot(dataDir());
    struct Case {
        std::function<engine::RoutineHandle(engine::Action)> start;
        int dark, visible;
    };
    // A target of 1 counts as dark, 0.05 as visible and 0.5 as neither. The two seconds are not
    // waited out, as there is nothing to animate.
    const Case cases[] = {
        {[](auto cb) { return ServiceFade::FadeScreen(1, 2, cb); }, 1, 0},
        {[](auto cb) { return ServiceFade::FadeScreen(0.5f, 2, cb); }, 0, 0},
        {[](auto cb) { return ServiceFade::FadeScreen(0.05f, 2, cb); }, 0, 1},
        {[](auto cb) { return ServiceFade::FadeScreenFillAmount(1, 2, cb, true); }, 1, 0},
        {[](auto cb) { return ServiceFade::FadeScreenFillAmount(0, 2, cb, true); }, 0, 1},
    };
    for (const Case& c : cases) {
        *receiver = {};
        int called = 0;
        EXPECT_FALSE(c.start([&] { ++called; }));
        EXPECT_EQ(called, 1);
        EXPECT_EQ(receiver->dark, c.dark);
        EXPECT_EQ(receiver->visible, c.visible);
    }
    ServiceFade::SetAlpha(1);
    ServiceFade::ShowLoadingUI();
    EXPECT_EQ(ServiceFade::Instance(), nullptr);
    EXPECT_GE(CountLog("Prefab not found to path FadeScreen"), 1);
}

}  // namespace
