/*
 * Checks a scrollbar alone and then linked to a scroll area. The fixture builds both on one canvas
 * but leaves them unconnected; Link joins them for the tests that need it. Input is sent straight
 * to a chosen object, so a test decides whether the bar or its handle gets a press, and Step lets
 * the engine act on it. Values told to the listener gather in heard, which shows both what was
 * reported and what was kept silent.
 */
#include <cmath>
#include <vector>

#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Scrollbar.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Input;
using engine::SceneObject;
using engine::ScrollbarDirection;

// On a 540×960 screen, a canvas of screen pixels holds a bar 20 wide and 400 high in the middle
// with a handle; beside it a 200 × 100 view over a list 400 high.
class ScrollbarTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(540, 960);
        SceneObject* canvas = SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        SceneObject* track = SceneObject::CreateUI("Scroll", &canvas->transform());
        track->rect()->sizeDelta = {20, 400};
        track->AddComponent<engine::Image>();
        SceneObject* handle = SceneObject::CreateUI("Handle", &track->transform());
        handle->AddComponent<engine::Image>();
        bar = track->AddComponent<engine::Scrollbar>();
        bar->handleRect = handle->rect();
        bar->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
        SceneObject* view = SceneObject::CreateUI("RectView", &canvas->transform());
        view->rect()->anchoredPosition = {-150, 0};
        view->rect()->sizeDelta = {200, 100};
        content = SceneObject::CreateUI("Content", &view->transform())->rect();
        // Pivot and anchors sit on the view's top edge, so anchoredPosition.y is 0 with the list's
        // top in view and grows as it scrolls towards the bottom. The anchors span the full width,
        // so a sizeDelta.x of 0 means as wide as the view.
        content->pivot = {0.5f, 1};
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->sizeDelta = {0, 400};
        scroll = view->AddComponent<engine::ScrollArea>();
        scroll->content = content;
        Step();
    }
    engine::UiRect* Handle() const { return bar->handleRect.get(); }
    // BottomToTop makes the value 1 at the top of the bar, matching a normalized position of 1 at
    // the top of the list. The Step passes the view's state on to the bar.
    void Link(engine::ScrollbarVisibility visibility) {
        bar->direction = ScrollbarDirection::BottomToTop;
        scroll->verticalScrollbar = bar;
        scroll->verticalScrollbarVisibility = visibility;
        Step();
    }

    engine::Scrollbar* bar = nullptr;
    engine::UiRect* content = nullptr;
    engine::ScrollArea* scroll = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollbarTest, TheHandleSpansItsSizeAtItsValueAlongTheDirection) {
    struct Case {
        ScrollbarDirection direction;
        float value, size;
        int axis;
        float low, high;
    };
    // The handle starts at value × (1 − size): 0.25 × 0.8 = 0.2, and ends one size further at 0.4.
    // The reversed direction mirrors this to 0.6 and 0.8. In the last case a size of 1 leaves no
    // free length, so the value has no effect.
    for (const Case& c : {Case{ScrollbarDirection::LeftToRight, 0.25f, 0.2f, 0, 0.2f, 0.4f},
                          Case{ScrollbarDirection::RightToLeft, 0.25f, 0.2f, 0, 0.6f, 0.8f},
                          Case{ScrollbarDirection::BottomToTop, 1, 0.5f, 1, 0.5f, 1},
                          Case{ScrollbarDirection::TopToBottom, 1, 0.5f, 1, 0, 0.5f},
                          Case{ScrollbarDirection::BottomToTop, 0.5f, 1, 1, 0, 1}}) {
        bar->direction = c.direction;
        bar->set_size(c.size);
        bar->set_value(c.value);
        const int across = 1 - c.axis;
        EXPECT_FLOAT_EQ(Handle()->anchorMin[c.axis], c.low) << engine::EnumToString(c.direction);
        EXPECT_FLOAT_EQ(Handle()->anchorMax[c.axis], c.high) << engine::EnumToString(c.direction);
        EXPECT_EQ(Handle()->anchorMin[across], 0) << "the full width across";
        EXPECT_EQ(Handle()->anchorMax[across], 1);
    }
}

// The repeated 0.5 is not told, 2 is told as 1, NaN adds no entry, and -1 set without notifying
// becomes 0 silently. A size of 3 is held to 1.
TEST_F(ScrollbarTest, ValuesAreClampedAndOnlyAChangeIsTold) {
    bar->set_value(0.5f);
    bar->set_value(0.5f);
    bar->set_value(2);
    bar->set_value(std::nanf(""));
    bar->SetValueWithoutNotify(-1);
    bar->set_size(3);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->size(), 1);
}

TEST_F(ScrollbarTest, DraggingMovesTheValueByThePointersTravelOverTheFreeLength) {
    bar->direction = ScrollbarDirection::BottomToTop;
    bar->set_size(0.2f);  // 320 of the 400 pixels are free
    // The handle is named as the target, so the press drags even though y 400 lies above its span
    // of 280 to 360. Only travel from this point counts: 80 / 320 = 0.25.
    Input::PointerDown(&Handle()->gameObject(), {270, 400});
    Step();
    Input::PointerMove(&Handle()->gameObject(), {275, 480});
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.25f) << "80 pixels up; the sideways travel does not count";
    // 1600 pixels of travel is five times the free length, so the value stops at 1.
    Input::PointerMove(nullptr, {270, 2000});  // off the bar: still dragging
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 1);
    Input::PointerUp(nullptr, {270, 2000});
    Input::PointerMove(nullptr, {270, 400});
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 1) << "released: a move no longer drags";
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));

    bar->direction = ScrollbarDirection::TopToBottom;
    Input::PointerDown(&bar->gameObject(), {270, 400});
    Input::PointerMove(nullptr, {270, 320});
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 1) << "down moves a top-to-bottom bar towards its end";
    // 80 pixels back up is a quarter of the free length, taking the value from 1 to 0.75.
    Input::PointerMove(nullptr, {270, 400});
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
}

TEST_F(ScrollbarTest, APressOnTheBarBesideTheHandlePagesTowardsIt) {
    // The bar spans y 280 to 680; a handle of 0.2 is 80 high and moves over 320.
    bar->direction = ScrollbarDirection::BottomToTop;
    bar->set_size(0.2f);
    Step();
    // Sends the press to the bar itself, which is what makes it page; the position then decides
    // the direction. The Step between down and up lets the press be handled before the release.
    const auto press = [&](float y) {
        Input::PointerDown(&bar->gameObject(), {270, y});
        Step();
        Input::PointerUp(&bar->gameObject(), {270, y});
        Step();
    };
    // A page is 80 / 320 = 0.25 in value. The handle moves to 360 to 440 and, after the second
    // press, to 440 to 520.
    press(600);  // above the handle (280 to 360)
    EXPECT_FLOAT_EQ(bar->value(), 0.25f) << "one page: the handle's own length";
    press(600);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    press(480);  // on the bar where the handle is (440 to 520): no page
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // The same height paged when the bar was the target, so the target alone makes the difference
    // here.
    Input::PointerDown(&Handle()->gameObject(), {270, 600});
    Step();
    Input::PointerUp(&Handle()->gameObject(), {270, 600});
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "a press the hit test gave the handle only starts a drag";
    press(300);  // below it
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // Three presses go from 0.25 to 1. The handle then covers 600 to 680, so the last two land on
    // it and add nothing to heard.
    for (int i = 0; i < 5; ++i) press(670);
    EXPECT_FLOAT_EQ(bar->value(), 1) << "clamped at the end";
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 0.25f, 0.5f, 0.75f, 1}));

    bar->direction = ScrollbarDirection::TopToBottom;
    bar->SetValueWithoutNotify(1);  // the handle now at the bottom, 280 to 360
    Step();
    press(600);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f) << "above the handle is towards a top-to-bottom bar's start";
}

TEST_F(ScrollbarTest, ALinkedBarShowsTheViewAndDraggingItScrolls) {
    Link(engine::ScrollbarVisibility::AutoHide);
    // With a size of 0.25 the handle is 100 pixels high and 300 of the bar's 400 are free, the
    // length the drag below is measured against.
    EXPECT_FLOAT_EQ(bar->size(), 0.25f) << "100 of the 400 in view";
    EXPECT_FLOAT_EQ(bar->value(), 1) << "the list's top in view";
    EXPECT_FLOAT_EQ(Handle()->anchorMin.y, 0.75f);
    scroll->set_verticalNormalizedPosition(0.5f);
    Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_TRUE(heard.empty()) << "following the view tells nothing";
    // At 0.5 the handle spans 430 to 530, so this grips its middle. Moving 150 of 300 pixels down
    // takes off 0.5 and ends at 0.
    Input::PointerDown(&Handle()->gameObject(), {270, 480});
    Step();
    Input::PointerMove(nullptr, {270, 330});  // 150 of the 300 free pixels down
    Step();
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // The list is 400 high and the view 100, so 300 is the furthest it can scroll.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300) << "the list's bottom at the view's bottom";
}

TEST_F(ScrollbarTest, AnAutoHiddenBarShowsOnlyWhileTheContentDoesNotFit) {
    Link(engine::ScrollbarVisibility::AutoHide);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    content->sizeDelta = {0, 80};
    Step();
    EXPECT_FALSE(bar->gameObject().activeSelf());
    // The bar's object is inactive by now, yet a list that outgrows the view brings it back, so
    // the check cannot depend on the bar being active. Its size is then 100 / 300.
    content->sizeDelta = {0, 300};
    Step();
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->size(), 1.0f / 3);
}

TEST_F(ScrollbarTest, APermanentBarStaysWithAFullHandleWhenTheContentFits) {
    // Shrunk before linking, so the bar never shows a list that overflows. 100 / 80 would be more
    // than 1, and the size is held to 1.
    content->sizeDelta = {0, 80};
    Link(engine::ScrollbarVisibility::Permanent);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->size(), 1);
    EXPECT_FLOAT_EQ(Handle()->anchorMin.y, 0);
    EXPECT_FLOAT_EQ(Handle()->anchorMax.y, 1);
}

}  // namespace
