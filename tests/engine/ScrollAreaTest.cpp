/*
 * Checks how a scroll area maps normalized positions to the offset of its content. The travel on
 * an axis is the content's size minus the view's, here 400 - 100 = 300 vertically; 1 shows the top
 * and 0 the bottom.
 */
#include "engine/ScrollArea.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::SceneObject;

// A 200 x 100 view over a content list 400 high, anchored along the view's top edge.
class ScrollAreaTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* view = SceneObject::CreateUI("RectView");
        view->rect()->sizeDelta = {200, 100};
        content = SceneObject::CreateUI("Content", &view->transform())->rect();
        // With pivot and anchors on the top edge, anchoredPosition.y is the distance the content
        // has moved up. The stretched anchors and a width delta of 0 make it as wide as the view.
        content->pivot = {0.5f, 1};
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->sizeDelta = {0, 400};
        scroll = view->AddComponent<engine::ScrollArea>();
        scroll->content = content;
    }
    engine::UiRect* content = nullptr;
    engine::ScrollArea* scroll = nullptr;
};

TEST_F(ScrollAreaTest, PositionsFollowTheContentOnAxesWhereItIsLarger) {
    EXPECT_EQ(scroll->normalizedPosition(), glm::vec2(0, 1)) << "top of the list in view; the width fits";
    scroll->set_verticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300) << "moved up so its bottom is at the view's bottom";
    scroll->set_normalizedPosition({1, 0.5f});
    // Half of the travel: (1 - 0.5) * 300 = 150.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 150);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0) << "an axis where the content fits stays";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // 2 is clamped to 1 and moves the content to 0, -1 is clamped to 0 and moves it to 300, and
    // not-a-number leaves it there.
    for (float outside : {2.0f, -1.0f, std::nanf("")}) scroll->set_verticalNormalizedPosition(outside);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300) << "clamped to the ends; not-a-number is ignored";
}

TEST_F(ScrollAreaTest, AViewportAndAScaledContentAreMeasuredInTheView) {
    auto* window = SceneObject::CreateUI("Window");
    auto* viewport = SceneObject::CreateUI("Viewport", &window->transform())->rect();
    viewport->sizeDelta = {100, 100};
    content->SetParent(viewport, false);
    content->set_localScale({0.5f, 0.5f, 1});
    content->sizeDelta = {0, 400};  // 200 high once scaled
    scroll->viewport = viewport;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->set_verticalNormalizedPosition(0);
    // The scaled height counts: 400 * 0.5 - 100 = 100.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
    scroll->content = nullptr;
    // Without content both axes read 0, and setting a position has no effect.
    EXPECT_EQ(scroll->normalizedPosition(), glm::vec2(0, 0));
    scroll->set_verticalNormalizedPosition(1);  // nothing to move
}

}  // namespace
