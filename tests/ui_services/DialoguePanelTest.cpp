/*
 * Checks how a DialoguePanel opens, closes and animates, and how a panel with links takes part in
 * the ordered views. The fixture loads a scene with two panels: Dialog, used for animation and
 * blocker taps, and LinkedDialog, used with OrderedViewsManager. The tests watch three things that
 * change at different moments: isVisible follows the request, the scale follows the animation, and
 * the panel and blocker objects go off when closing has finished. Time is advanced in simulated
 * frames with the game's time scale at 0.
 */
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/DialoguePanel.hpp"
#include "ui_services/OrderedViewsManager.hpp"

namespace zuvtest {

// An ordered view that only records what it is told.
struct Cover : ZUV::IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

}  // namespace zuvtest

namespace {

using ::testing::ElementsAre;
using ZUV::DialoguePanel;
using ZUV::OrderedViewsManager;

// One frame's share of a 0.2 s animation at 60 frames per second.
constexpr float kFrameStep = 1.0f / 12 + 1e-4f;

class DialoguePanelTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        engine::SceneManager::LoadScene("DialoguePanels");
        Step();
        dialog = engine::SceneObject::Find("Dialog")->GetComponent<DialoguePanel>();
        linked = engine::SceneObject::Find("LinkedDialog")->GetComponent<DialoguePanel>();
        // Subscribed before the frame in which Start runs, so the first hiding is recorded and the
        // events begin with false.
        dialog->OnVisibleChanged += [this](bool visible) { events.push_back(visible); };
        Step();  // Start hides both panels
        // Animations are real time: they must not stop with the game.
        engine::Time::set_timeScale(0);
    }

    static float Scale(const DialoguePanel& panel) { return panel.pannel->localScale().x; }
    // ObjectsOn and ObjectsOff are not opposites: with one object on and the other off, both are
    // false, so a half-switched panel fails either check.
    static bool ObjectsOn(const DialoguePanel& panel) {
        return panel.pannel->gameObject().activeSelf() && panel.blocker->activeSelf();
    }
    static bool ObjectsOff(const DialoguePanel& panel) {
        return !panel.pannel->gameObject().activeSelf() && !panel.blocker->activeSelf();
    }
    static const ZUV::IOrderedView* TopView() {
        const auto* node = OrderedViewsManager::topNode();
        // The node does not keep its view alive, so an expired view gives null, just as an empty
        // list does.
        return node ? node->value.lock().get() : nullptr;
    }
    void TapBlocker(const DialoguePanel& panel) {
        Click(panel.blocker.get());
        Step();
    }

    DialoguePanel* dialog = nullptr;
    DialoguePanel* linked = nullptr;
    std::vector<bool> events;
};

TEST_F(DialoguePanelTest, StartsHiddenAndScalesInAndOutInRealTime) {
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ObjectsOff(*dialog));
    EXPECT_EQ(Scale(*dialog), 0);
    EXPECT_THAT(events, ElementsAre(false));

    dialog->ShowPannel(true);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ObjectsOn(*dialog));
    EXPECT_THAT(events, ElementsAre(false, true));
    // The first step runs inside the call, so halfway is up to one frame's step ahead.
    Advance(0.1);
    // 0.1 s is 6 of the animation's 12 frames, so 0.5 is expected; one step ahead would be 7/12,
    // about 0.583, still within the tolerance.
    EXPECT_NEAR(Scale(*dialog), 0.5f, kFrameStep);
    // Together 0.21 s have passed, just over the animation's 0.2 s.
    Advance(0.11);
    EXPECT_NEAR(Scale(*dialog), 1, 1e-5f);
    EXPECT_EQ(dialog->pannel->localScale().x, dialog->pannel->localScale().z);

    dialog->TogglePannel();
    // The panel counts as hidden from the call on, though its objects stay on while it shrinks.
    EXPECT_FALSE(dialog->isVisible());
    Advance(0.1);
    EXPECT_NEAR(Scale(*dialog), 0.5f, kFrameStep);
    EXPECT_TRUE(ObjectsOn(*dialog));
    Advance(0.11);
    EXPECT_NEAR(Scale(*dialog), 0, 1e-5f);
    EXPECT_TRUE(ObjectsOff(*dialog));
    EXPECT_THAT(events, ElementsAre(false, true, false));
}

TEST_F(DialoguePanelTest, WithoutAnimationThePanelJumps) {
    dialog->ShowPannel(true, false);
    // No frame is run between the call and the checks: the jump must be complete when the call
    // returns.
    EXPECT_EQ(Scale(*dialog), 1);
    EXPECT_TRUE(ObjectsOn(*dialog));
    dialog->ShowPannel(false, false);
    EXPECT_EQ(Scale(*dialog), 0);
    EXPECT_TRUE(ObjectsOff(*dialog));
}

TEST_F(DialoguePanelTest, BlockerTapsDuringTheOpeningAnimationAreIgnored) {
    dialog->OpenSettingsPannel();
    // Five frames are about 0.083 s, so the tap falls well inside the 0.2 s opening.
    Step(5);
    TapBlocker(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    Advance(0.2);
    EXPECT_NEAR(Scale(*dialog), 1, 1e-5f);

    // The same tap that was ignored before now closes the panel, since the opening is over.
    TapBlocker(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    Advance(0.25);
    EXPECT_TRUE(ObjectsOff(*dialog));
}

TEST_F(DialoguePanelTest, APanelWithLinksIsAnOrderedViewWhileShown) {
    EXPECT_EQ(TopView(), nullptr);
    linked->ShowPannel(true);
    EXPECT_EQ(TopView(), linked);
    EXPECT_EQ(OrderedViewsManager::topNode()->order, 5);
    linked->ShowPannel(false);
    EXPECT_EQ(TopView(), linked);  // until the animation is over
    // LinkedDialog is given 0.55 s to finish, longer than the waits used for Dialog.
    Advance(0.55);
    EXPECT_EQ(TopView(), nullptr);
    EXPECT_TRUE(ObjectsOff(*linked));
}

TEST_F(DialoguePanelTest, ACoveredPanelHidesItselfAndStaysHidden) {
    zuvtest::Cover cover;
    linked->ShowPannel(true, false);
    OrderedViewsManager::AddView(&cover, 0);
    // The panel gives up its visibility inside AddView; its objects follow after the closing
    // animation.
    EXPECT_FALSE(linked->isVisible());
    Advance(0.55);
    EXPECT_TRUE(ObjectsOff(*linked));
    OrderedViewsManager::RemoveView(&cover);
    // Taking the cover away must not bring the panel back, because being covered closed it for
    // good.
    EXPECT_TRUE(ObjectsOff(*linked));
    EXPECT_EQ(TopView(), nullptr);
}

TEST_F(DialoguePanelTest, WithoutHidingOnOverlapTheObjectsFollowTheViews) {
    zuvtest::Cover cover;
    linked->disable_on_overlap_view = false;
    linked->ShowPannel(true, false);
    OrderedViewsManager::AddView(&cover, 0);
    EXPECT_TRUE(ObjectsOff(*linked));
    // Here being covered switches the objects off but leaves the request standing, so they return
    // with the cover's removal.
    EXPECT_TRUE(linked->isVisible());
    OrderedViewsManager::RemoveView(&cover);
    EXPECT_TRUE(ObjectsOn(*linked));
}

TEST_F(DialoguePanelTest, APanelShownBelowAHigherViewIsNotSeen) {
    zuvtest::Cover cover;
    OrderedViewsManager::AddView(&cover, 9);
    linked->ShowPannel(true);
    EXPECT_FALSE(linked->isVisible());
    Advance(0.55);
    EXPECT_TRUE(ObjectsOff(*linked));
    // Lowest and top being the same node means one view is left, the cover: the refused panel did
    // not stay registered.
    EXPECT_EQ(OrderedViewsManager::lowestNode(), OrderedViewsManager::topNode());

    // Without hiding on overlap it waits, registered and switched off, for the cover to go.
    linked->disable_on_overlap_view = false;
    linked->ShowPannel(true);
    EXPECT_TRUE(linked->isVisible());
    EXPECT_TRUE(ObjectsOff(*linked));
    OrderedViewsManager::RemoveView(&cover);
    EXPECT_TRUE(ObjectsOn(*linked));
}

TEST_F(DialoguePanelTest, SwitchingThePanelOffLeavesTheViews) {
    linked->ShowPannel(true, false);
    ASSERT_EQ(TopView(), linked);
    linked->gameObject().SetActive(false);
    // Checked without running a frame, so the panel must leave the views as it is switched off.
    EXPECT_EQ(TopView(), nullptr);
}

// Switching the panel's object off stops its animation; the panel must still end in the
// state it was asked for, not half scaled with its objects on.
TEST_F(DialoguePanelTest, SwitchedOffDuringItsAnimationItEndsInTheRequestedState) {
    dialog->ShowPannel(true, false);
    // Drops the events so far, so that the check below sees those of the closing alone.
    events.clear();
    dialog->ShowPannel(false);
    Advance(0.1);
    // At 0.1 s the panel is about half scaled; switching it off now must finish the closing, and
    // switching it on again must not undo that.
    dialog->gameObject().SetActive(false);
    dialog->gameObject().SetActive(true);
    EXPECT_EQ(Scale(*dialog), 0);
    EXPECT_TRUE(ObjectsOff(*dialog));
    // Finishing early must not report the hiding a second time.
    EXPECT_THAT(events, ElementsAre(false));

    dialog->ShowPannel(true);
    Advance(0.1);
    dialog->gameObject().SetActive(false);
    // The same in the other direction: an interrupted opening ends at full scale. ObjectsOn reads
    // each object's own switch, so it can hold although Dialog itself is off.
    EXPECT_EQ(Scale(*dialog), 1);
    EXPECT_TRUE(ObjectsOn(*dialog));
}

}  // namespace
