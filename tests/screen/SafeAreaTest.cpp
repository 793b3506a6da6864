/*
 * Checks the components that fit objects to the safe area, to the edges of the camera's view and
 * to the screen's aspect. Each test sets a resolution, and a safe area where it matters, then
 * compares anchors, positions or sizes with values worked out from those pixels. Some components
 * act as soon as they wake or are added, while changes to the screen are picked up in the next
 * `Step`. With the orthographic size at 5 the view reaches 5 units up and down and 5 × aspect to
 * each side, which is the basis of the alignment figures.
 */
#include <gtest/gtest.h>

#include "engine/Camera.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "foundation/lifecycle/OrientationMonitor.hpp"
#include "screen/Alignment.hpp"
#include "screen/AutoAspectRatio.hpp"
#include "screen/SafeAreaAlignment.hpp"
#include "screen/SafeAreaContainer.hpp"
#include "screen/SmartAspectRatio.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using engine::Rect;
using engine::Screen;
using ZUV::Utility::SafeAreaContainer;

// An orthographic main camera of size 5 at the origin.
class SafeAreaTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->set_tag("MainCamera");
        cameraObject->transform().set_position({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
    }
    // The anchors are already in place when this returns: activating the panel wakes the
    // container, and the tests read the result without a `Step`.
    static SafeAreaContainer* Container(bool ignoreX = false, bool ignoreY = false) {
        engine::SceneObject* panel = engine::SceneObject::CreateUI("SafePanel");
        panel->SetActive(false);  // its fields are authored before it wakes
        auto* container = panel->AddComponent<SafeAreaContainer>();
        container->ignoreX = ignoreX, container->ignoreY = ignoreY;
        panel->SetActive(true);
        return container;
    }

    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(SafeAreaTest, AContainerSitsOnTheSafeAreaAndFollowsItsChanges) {
    Screen::SetResolution(1080, 2340);
    Screen::set_safeArea({0, 80, 1080, 2160});
    // These are references to the live rectangles, so the checks after the turn see the new
    // anchors without fetching them again.
    const engine::UiRect& both = *Container()->container;
    const engine::UiRect& acrossOnly = *Container(false, true)->container;
    // Anchors are the safe area's edges divided by the screen size: the bottom is 80 ÷ 2340 and
    // the top (80 + 2160) ÷ 2340 = 0.9573. The container that ignores y keeps the full 0 to 1
    // there.
    EXPECT_FLOAT_EQ(both.anchorMin.y, 80.0f / 2340);
    EXPECT_NEAR(both.anchorMax.y, 0.9573f, 1e-4f);
    EXPECT_EQ(both.anchorMin.x, 0);
    EXPECT_EQ(both.anchorMax.x, 1);
    EXPECT_EQ(acrossOnly.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(acrossOnly.anchorMax, glm::vec2(1, 1));

    Screen::SetResolution(2340, 1080);  // turned: a notch at the left now
    Screen::set_safeArea({100, 0, 2140, 1080});
    Step();
    EXPECT_FLOAT_EQ(both.anchorMin.x, 100.0f / 2340);
    EXPECT_FLOAT_EQ(both.anchorMax.x, 2240.0f / 2340);
    EXPECT_EQ(both.anchorMin.y, 0);
}

// Anchors are shares of the screen size, so with a size of zero they cannot be computed; the
// rectangle keeps what it has and the refresh is put off.
TEST_F(SafeAreaTest, AScreenWithoutPixelsGetsTheAnchorsOnALaterFrame) {
    Screen::SetResolution(0, 0);
    Screen::set_safeArea({0, 0, 0, 0});
    SafeAreaContainer* container = Container();
    const engine::UiRect& rect = *container->container;
    EXPECT_EQ(rect.anchorMin, glm::vec2(0.5f)) << "nothing divided by zero";
    Screen::SetResolution(1000, 2000);
    Screen::set_safeArea({0, 100, 1000, 1800});
    // With pixels available the static call acts at once, without a `Step`: 100 ÷ 2000 = 0.05.
    ZUV::Utility::SafeAreaContainer::Refresh({0, 100, 1000, 1800}, *container->container, false, false);
    EXPECT_FLOAT_EQ(rect.anchorMin.y, 0.05f);

    Screen::SetResolution(0, 0);
    // The rectangle passed here is not what is applied later. Kept, it would give a top anchor of
    // 10 ÷ 2000 = 0.005, whereas the safe area of the next frame gives 1800 ÷ 2000 = 0.9.
    ZUV::Utility::SafeAreaContainer::Refresh({0, 0, 10, 10}, *container->container, false, false);
    Screen::SetResolution(1000, 2000);
    Screen::set_safeArea({0, 200, 1000, 1600});
    Step();
    EXPECT_FLOAT_EQ(rect.anchorMin.y, 0.1f) << "the delayed refresh reads the safe area of its frame";
    EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.9f);
}

TEST_F(SafeAreaTest, AContainerWithoutARectangleSaysSo) {
    // `Create` is used in place of `CreateUI`, so the object has no UI rectangle. The message
    // appears on waking, and the `Step` that follows must get by without one.
    engine::SceneObject::Create("Plain")->AddComponent<SafeAreaContainer>();
    EXPECT_EQ(CountLog("Cannot apply safe area - no RectTransform found on Plain"), 1);
    Step();
}

TEST_F(SafeAreaTest, TheSmartAspectRatioWidensAnOrthographicCameraByItsAspectEntry) {
    struct Case {
        int width, height;
        float size;
    };
    const float d = 16.0f / 9;
    // 16:10 keeps the full design width: 5 × 1.7778 ÷ 1.6 = 5.556. 4:3 goes only half-way, using
    // an aspect of 1.5556 and giving 5.714, where keeping the full width would take 6.667.
    const Case cases[] = {
        {1920, 1080, 5},                                                              // the design: unchanged
        {1440, 1080, ZUV::SmartAspectRatio::SizeForAspect(5, 4.0f / 3, 1, d)},        // 4:3, half-way
        {2340, 1080, ZUV::SmartAspectRatio::SizeForAspect(5, 2340.0f / 1080, 1, d)},  // 19.5:9 takes 13:6
        {1920, 1200, 5 * d / 1.6f},                                                   // 16:10 keeps the width
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        // The size is put back for each case because the component multiplies from the camera's
        // current size. It does so while being added, so the check comes before the `Step`.
        camera->orthographicSize = 5;
        auto* smart = cameraObject->AddComponent<ZUV::SmartAspectRatio>();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.width << "x" << c.height;
        Step();
        // After removal `smart` no longer points at a live component, so it is only compared here,
        // not dereferenced.
        EXPECT_EQ(smart == cameraObject->GetComponent<ZUV::SmartAspectRatio>(), c.width == 1920 && c.height == 1080)
            << "removed once applied; left doing nothing on the design aspect";
        // The design case leaves its component behind; it is destroyed, and a frame is run, so the
        // next case starts with none on the camera.
        if (auto* left = cameraObject->GetComponent<ZUV::SmartAspectRatio>()) engine::SceneObject::Destroy(left);
        Step();
    }
    // The 4:3 case above takes its expectation from `SizeForAspect` itself, so the formula is
    // checked here against plain arithmetic.
    EXPECT_NEAR(ZUV::SmartAspectRatio::SizeForAspect(5, 4.0f / 3, 1, d), 5 * d / (4.0f / 3 + 0.5f * (d - 4.0f / 3)),
                1e-5f);
}

TEST_F(SafeAreaTest, CentreRelativeAlignmentTakesAShareOfTheHalfScreen) {
    Screen::SetResolution(1000, 500);  // aspect 2: the view is x −10..10, y −5..5
    using A = ZUV::Alignment;
    EXPECT_FLOAT_EQ(
        A::CalculatePosition({3, 3, 7}, *camera, A::HorizontalAlign::centerRelative, A::VerticalAlign::none, 1, 0).x,
        10);
    EXPECT_FLOAT_EQ(
        A::CalculatePosition({3, 3, 7}, *camera, A::HorizontalAlign::centerRelative, A::VerticalAlign::none, 0.5f, 0).x,
        5);
    // Against an edge the offset is in world units: −10 + 1 = −9 and 5 − 1 = 4, with z passed
    // through. `CalculateOffsetForPosition` is the inverse and returns the same 1 and −1.
    const glm::vec3 corner =
        A::CalculatePosition({3, 3, 7}, *camera, A::HorizontalAlign::left, A::VerticalAlign::top, 1, -1);
    EXPECT_EQ(corner, glm::vec3(-9, 4, 7));
    const glm::vec2 back =
        A::CalculateOffsetForPosition(corner, *camera, A::HorizontalAlign::left, A::VerticalAlign::top);
    EXPECT_EQ(back, glm::vec2(1, -1));

    engine::SceneObject* badge = engine::SceneObject::Create("Badge");
    badge->transform().set_position({5, 2.5f, 0});
    auto* alignment = badge->AddComponent<A>();
    // The offsets are derived from where the badge stands: 5 ÷ 10 and 2.5 ÷ 5, both 0.5. At 500 ×
    // 500 the half-width is 5, so the same share puts it at 2.5.
    alignment->GetRelativePosition();
    EXPECT_FLOAT_EQ(alignment->xOffset, 0.5f);
    EXPECT_FLOAT_EQ(alignment->yOffset, 0.5f);
    Screen::SetResolution(500, 500);  // narrower: the badge keeps its share of the half-screen
    Step();
    EXPECT_FLOAT_EQ(badge->transform().position().x, 2.5f);
}

TEST_F(SafeAreaTest, SafeAreaAlignmentKeepsAnObjectBelowTheNotch) {
    Screen::SetResolution(500, 1000);  // the view is x −2.5..2.5, y −5..5
    Screen::set_safeArea({0, 0, 500, 900});
    using S = ZUV::Utility::SafeAreaAlignment;
    engine::SceneObject* button = engine::SceneObject::Create("TopButton");
    // The object stays inactive until its fields are set, because the alignment is computed on
    // activation and checked without a `Step`.
    button->SetActive(false);
    auto* alignment = button->AddComponent<S>();
    alignment->vAlign = S::VerticalAlign::top;
    alignment->hAlign = S::HorizontalAlign::right;
    alignment->yOffset = -0.5f;
    button->SetActive(true);
    // The safe area covers 900 of 1000 pixels from the bottom, so its top is at −5 + 10 × 0.9 = 4,
    // and the offset of −0.5 gives 3.5.
    EXPECT_FLOAT_EQ(button->transform().position().y, 3.5f);
    EXPECT_FLOAT_EQ(button->transform().position().x, 2.5f);

    Screen::set_safeArea({0, 0, 500, 1000});  // no notch: against the screen's top
    Step();
    EXPECT_FLOAT_EQ(button->transform().position().y, 4.5f);
    const glm::vec3 onScreen =
        S::CalculatePosition({0, 0, 0}, *camera, S::HorizontalAlign::left, S::VerticalAlign::bottom, 0, 0, false);
    EXPECT_EQ(glm::vec2(onScreen), glm::vec2(-2.5f, -5));
}

TEST_F(SafeAreaTest, WidthScalingFollowsTheScreen) {
    Screen::SetResolution(1920, 1080);
    engine::SceneObject* sign = engine::SceneObject::Create("Sign");
    auto* scaling = engine::SceneObject::Create("Scaler")->AddComponent<Game::Scripts::Tessam::AutoAspectRatio>();
    scaling->transformsToResize = {&sign->transform()};
    Step();
    // Both expected multipliers fit the aspect divided by 16:9, plus 0.02: 1 + 0.02 here and 0.75
    // + 0.02 for 1440 × 1080. The second scale is 0.77 and not 1.02 × 0.77, so multipliers do not
    // build up from one resize to the next.
    EXPECT_NEAR(scaling->GetScaleMultiplier(), 1.02f, 1e-5f);
    EXPECT_NEAR(sign->transform().localScale().x, 1.02f, 1e-5f);
    Screen::SetResolution(1440, 1080);
    Step();
    EXPECT_NEAR(sign->transform().localScale().y, 0.77f, 1e-5f);
}

TEST_F(SafeAreaTest, TheOrientationMonitorReportsAScreenTurnedWhileRunning) {
    int turns = 0;
    // The action is kept in a variable so that the same one can be handed to the remove call. It
    // refers to the local `turns`, so it has to be unregistered before the test returns.
    const engine::Action counted = [&turns] { ++turns; };
    ZUV::OrientationMonitor::add_OnOrientationChanged(counted);
    Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_EQ(turns, 1);
    // The second turn comes from the resolution alone, now taller than wide, with no call to
    // `set_orientation`.
    Screen::SetResolution(1080, 1920);
    Step();
    EXPECT_EQ(turns, 2);
    ZUV::OrientationMonitor::remove_OnOrientationChanged(counted);
}

}  // namespace
