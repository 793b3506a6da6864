/*
 * Each test drives the menu scene with pushed SDL mouse events, then checks the outcome twice: in
 * the engine's own state and in the pixels of a screenshot. Places are kept in screen pixels from
 * the lower left, as the UI rectangles give them, and turned into rows from the top only when an
 * event is pushed or the picture is sampled. Frames must run after each input before its effect is
 * read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "devmenu/HiddenInformation.hpp"
#include "devmenu/TestHelper.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Scrollbar.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/SdlEvents.hpp"
#include "tests/render/WindowedGame.hpp"

namespace {

// The shipped game's main menu in a landscape window; the desktop's mouse drives it.
class DevMenuWindow : public zuv::test::WindowedGame {
protected:
    void SetUp() override {
        options.width = 960;
        options.height = 540;
        options.landscape = true;
        // A fatal failure inside a called function only leaves that function, so the wrapper is
        // what stops this one as well.
        ASSERT_NO_FATAL_FAILURE(WindowedGame::SetUp());
        ASSERT_TRUE(SceneUp("MainMenu"));
    }
    static void Mouse(Uint32 type, glm::vec2 at) {
        // Rows count from the top: in a window 540 high, y 0 is row 539 and y 539 is row 0.
        const int x = static_cast<int>(at.x), row = engine::Screen::height() - 1 - static_cast<int>(at.y);
        if (type == SDL_MOUSEMOTION) zuv::test::PushMotion(x, row);
        else zuv::test::PushButton(type, x, row);
    }
    /// A press at `from`, the mouse moved to `to` while held, then let go there.
    void DragMouse(glm::vec2 from, glm::vec2 to) {
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        // Frames between the steps let press, motion and release be taken one at a time.
        Frames(1);
        Mouse(SDL_MOUSEMOTION, to);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, to);
        Frames(2);
    }
    static glm::vec2 Middle(const engine::UiRect& rect) {
        const auto corners = rect.GetWorldCorners();
        // Corners 0 and 2 are taken as diagonal opposites, so half their sum is the centre.
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
    }
    // The picture's mean colour around a screen point (pixels from the lower left).
    static glm::vec3 Around(const zuv::test::Picture& shot, glm::vec2 at) {
        const int x = static_cast<int>(at.x), row = engine::Screen::height() - 1 - static_cast<int>(at.y);
        // The upper bounds are exclusive, so this is a 7×7 block with the point in its middle.
        return shot.Mean(x - 3, row - 3, x + 4, row + 4);
    }
};

TEST_F(DevMenuWindow, TheMenusLightGreenHandleDraggedWithTheMouseScrollsToTheEnd) {
    ZUV::HiddenInformation::ShowWindow("MainMenu");
    ASSERT_TRUE(
        FramesUntil([] { return engine::SceneObject::Find("HiddenMenu") && !engine::SceneObject::Find("Loading"); }));
    Frames(2);
    auto* view = engine::SceneObject::Find("RectView")->GetComponent<engine::ScrollArea>();
    engine::Scrollbar* bar = view->verticalScrollbar.get();
    ASSERT_TRUE(bar && bar->gameObject().activeInHierarchy()) << "the menu is taller than a landscape screen";
    const glm::vec2 handle = Middle(*bar->handleRect);
    const glm::vec3 seen = Around(Shot("menu-landscape.png"), handle);
    EXPECT_GT(seen.g, 240);
    // 0.63 * 255 is 160.65, so red and blue may lie between about 149 and 172.
    EXPECT_NEAR(seen.r, 0.63f * 255, 12);
    EXPECT_NEAR(seen.b, 0.63f * 255, 12);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
    // The target is far below the window (row 1539 of 540), so the drag overshoots and the
    // position has to stop at exactly 0.
    DragMouse(handle, {handle.x, -1000});
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    const glm::vec2 moved = Middle(*bar->handleRect);
    EXPECT_LT(moved.y, handle.y);
    EXPECT_GT(Around(Shot("menu-landscape-scrolled.png"), moved).g, 240) << "drawn where it went";
}

TEST_F(DevMenuWindow, TheTestOverlaysButtonFollowsTheMouseThatDragsIt) {
    ZUV::TestHelper::SetShown(true);
    Frames(2);
    auto* helper = ZUV::ServiceContainer::gameObject().GetComponent<ZUV::TestHelper>();
    // Held by reference, so Middle(button) after the drag reads the new place.
    const engine::UiRect& button = *helper->mainBtnRect;
    const glm::vec2 start = Middle(button);
    const glm::vec3 before = Around(Shot("overlay.png"), start);
    DragMouse(start, start + glm::vec2(300, 120));
    EXPECT_FALSE(helper->drag);
    EXPECT_TRUE(helper->open) << "a drag is not a click";
    const glm::vec2 now = Middle(button);
    // One pixel of slack, since Mouse cuts places to whole pixels.
    EXPECT_NEAR(now.x, start.x + 300, 1);
    EXPECT_NEAR(now.y, start.y + 120, 1);
    const zuv::test::Picture shot = Shot("overlay-dragged.png");
    const glm::vec3 after = Around(shot, now);
    EXPECT_NEAR(after.r, before.r, 8) << "the button is drawn where it was dragged";
    EXPECT_NEAR(after.g, before.g, 8);
    EXPECT_NEAR(after.b, before.b, 8);
}

}  // namespace
