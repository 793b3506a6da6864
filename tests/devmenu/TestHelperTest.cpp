/*
 * Drives the developer overlay in a booted game and reads back its public fields, its button texts
 * and the scene objects it creates. Setup boots, shows the helper and keeps a reference to it; the
 * tests then feed it log lines, clicks, raw pointer events or simulated time. A click or pointer
 * event is followed by Step() before its effect is read, while log lines and ChangeTimeScale are
 * checked at once. Buttons are found by the text they show, so a changed label breaks the lookup
 * as well as the expectation.
 */
#include <string>

#include "ads_interop/AdsInterop.hpp"
#include "devmenu/TestHelper.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "platform/Clipboard.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::TestHelper;

class TestHelperTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        // The helper can be looked up as soon as it is shown, with no Step() between. If the
        // assertion below fails, gtest skips the test body, so no test dereferences an empty
        // reference.
        TestHelper::SetShown(true);
        helper = ZUV::ServiceContainer::gameObject().GetComponent<TestHelper>();
        ASSERT_TRUE(helper);
    }
    static engine::SceneObject* Named(const char* name) { return engine::SceneObject::Find(name); }
    // Finds a button from its exact label: the text sits on a child object, so the parent is
    // returned. Passing true includes inactive objects, which lets a hidden button be found and
    // its activeSelf() checked. Returns null when no text matches.
    static engine::SceneObject* ButtonReading(const std::string& label) {
        for (auto* text : ZUV::ServiceContainer::canvas().gameObject().GetComponentsInChildren<engine::Text>(true))
            if (text->text == label) return text->gameObject().parent();
        return nullptr;
    }

    // Turns false once the component is destroyed, which the removal test relies on.
    engine::Ref<TestHelper> helper;
};

TEST_F(TestHelperTest, ErrorsAreCollectedWithAtMostThreeStackLinesAndOthersIgnored) {
    engine::Log::Info("plain line");
    engine::Log::Warning("a warning");
    // The stack has four lines with text and one blank. The blank is skipped, the first three are
    // kept with a " > " mark, and "at four" is dropped.
    engine::Log::Exception("std::runtime_error: broken", "at one\n\nat two\nat three\nat four\n");
    engine::Log::Error("a failure");
    EXPECT_EQ(helper->errorsCount, 2);
    const std::string first = "-- std::runtime_error: broken\n > at one\n > at two\n > at three\n\n";
    EXPECT_EQ(helper->errorsList, first + "-- a failure\n\n");
    // The first entry is 63 characters long and the division drops the remainder. The 14
    // characters of the second entry add nothing to the expected count.
    EXPECT_EQ(helper->additionalLine, static_cast<int>(first.size()) / helper->maxLogLineCount);
    EXPECT_EQ(helper->maxLogLineCount, TestHelper::kPortraitLineLength);
    EXPECT_NE(ButtonReading("ERRORS: 2"), nullptr);
}

TEST_F(TestHelperTest, TheErrorLogOpensClosesOnAnyTapAndCopiesToTheClipboard) {
    EXPECT_FALSE(ButtonReading("ERRORS: 0")->activeSelf());  // hidden until something is collected
    engine::Log::Error("a failure");
    Click(ButtonReading("ERRORS: 1"));
    Step();
    EXPECT_TRUE(helper->openErrorsLog);
    Click(ButtonReading("Click to copy"));
    Step();
    EXPECT_EQ(platform::Clipboard::GetText(), "-- a failure\n\n");
    // The open log is itself a button labelled with the collected text, so a tap on the text
    // closes it.
    Click(ButtonReading("-- a failure\n\n"));
    Step();
    EXPECT_FALSE(helper->openErrorsLog);
}

TEST_F(TestHelperTest, TheLabelRefreshesOncePerRealSecondAndCountsShownAdverts) {
    // One rise and fall of the flag counts as one advert shown.
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(true);
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(false);
    // Passes the one-second refresh once, so the label reads "1 sec" although 1.5 seconds have
    // gone by.
    Advance(1.5);
    EXPECT_EQ(helper->interShownCount, 1);
    EXPECT_EQ(helper->lastFPS, 60);
    EXPECT_NE(helper->totalSystemInfo.find("Scene: <b>InitScene</b> : 1 sec\nInter count 1\nTime: 00:0"),
              std::string::npos)
        << helper->totalSystemInfo;
    EXPECT_NE(helper->totalSystemInfo.find(" FPS: 60"), std::string::npos);
    EXPECT_NE(Named("Info"), nullptr);
    Click(ButtonReading("Hide"));
    Step();
    EXPECT_FALSE(helper->open);
    EXPECT_EQ(Named("Info"), nullptr);
    EXPECT_NE(ButtonReading("60"), nullptr);  // the closed button shows the frame rate
}

TEST_F(TestHelperTest, TheTimeScaleMovesInHalfStepsWithinItsRange) {
    // Each unit is half a step of scale: 1 gives 1.5, then -5 would give -1 and stops at 0, then
    // 20 would give 10 and stops at the maximum.
    helper->ChangeTimeScale(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    helper->ChangeTimeScale(-5);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    helper->ChangeTimeScale(20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), TestHelper::kMaxTimeScale);
    Step();
    EXPECT_NE(ButtonReading("-"), nullptr);
    EXPECT_FALSE(helper->firstChange);
}

// Screen pixels: the world corners of screen-space UI.
glm::vec2 LowerLeft(const engine::UiRect& rect) { return glm::vec2(rect.GetWorldCorners()[0]); }

TEST_F(TestHelperTest, TheMainButtonFollowsTheDraggingPointerGrabbedWhereItWasUntilReleased) {
    Step();
    engine::UiRect* button = helper->mainBtnRect.get();
    ASSERT_TRUE(button);
    ASSERT_NE(button->lossyScale().x, 1) << "the overlay's canvas is scaled: pixels are not its units";
    // The grab point lies 6 by 4 pixels inside the lower left corner, and startTouch must hold
    // that same offset.
    const glm::vec2 start = LowerLeft(*button), grab = start + glm::vec2(6, 4);
    engine::Input::PointerDown(&button->gameObject(), grab);
    Step();
    EXPECT_TRUE(helper->drag);
    EXPECT_EQ(helper->startTouch, glm::vec2(6, 4));
    // Both targets are measured from the first grab, not from each other, so an error that adds up
    // from move to move would show at the second.
    for (const glm::vec2 to : {glm::vec2(100, -50), glm::vec2(-30, 220)}) {
        engine::Input::PointerMove(nullptr, grab + to);  // the pointer may leave the button as it goes
        Step();
        EXPECT_NEAR(LowerLeft(*button).x, start.x + to.x, 1e-3);
        EXPECT_NEAR(LowerLeft(*button).y, start.y + to.y, 1e-3);
    }
    // The release and the later move are both back at the grab point. A button still following the
    // pointer would return to its start, so staying 220 pixels up proves the drag has ended.
    engine::Input::PointerUp(nullptr, grab);
    engine::Input::PointerMove(nullptr, grab);
    Step();
    EXPECT_FALSE(helper->drag);
    EXPECT_NEAR(LowerLeft(*button).y, start.y + 220, 1e-3) << "released: it stays where it was let go";
    EXPECT_TRUE(helper->open) << "let go off the button: not a click";
}

TEST_F(TestHelperTest, LetGoOverTheMainButtonADragIsNoClickButATapStillIs) {
    Step();
    engine::SceneObject& button = helper->mainBtnRect->gameObject();
    const glm::vec2 grab = LowerLeft(*helper->mainBtnRect) + glm::vec2(2, 2);
    engine::Input::PointerDown(&button, grab);
    // The pointer goes 40 pixels but is let go over the same button, so the target alone cannot
    // tell this drag from a click.
    engine::Input::PointerMove(&button, grab + glm::vec2(40, 0));
    engine::Input::PointerUp(&button, grab + glm::vec2(40, 0));
    Step();
    EXPECT_TRUE(helper->open);
    engine::Input::PointerDown(&button, grab + glm::vec2(40, 0));
    engine::Input::PointerUp(&button, grab + glm::vec2(40, 0));
    Step();
    EXPECT_FALSE(helper->open) << "down and up in place: the button toggles";
}

TEST_F(TestHelperTest, RemovedItStopsListeningAndTakesItsOverlay) {
    TestHelper::SetShown(false);
    Step(2);  // the overlay goes at the end of the frame after the helper's
    EXPECT_FALSE(helper);
    EXPECT_EQ(Named("TestHelperOverlay"), nullptr);
    engine::Log::Error("after removal");  // no listener left to reach a freed overlay
    TestHelper::SetShown(true);
    // The new helper starts from zero: the error logged while it was removed is not picked up
    // later.
    EXPECT_EQ(ZUV::ServiceContainer::gameObject().GetComponent<TestHelper>()->errorsCount, 0);
}

}  // namespace
