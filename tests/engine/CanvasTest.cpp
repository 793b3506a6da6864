/*
 * Covers screen-space UI: how a scaler turns a screen size into a factor, how a root canvas
 * applies that factor to its rectangle, which event system is current, and how an image limits its
 * fill. A canvas refreshes its size and scale when the frame advances, so the layout test changes
 * the screen or render mode first, calls Step, and only then reads the rectangles.
 */
#include "engine/Canvas.hpp"
#include "engine/CanvasScaler.hpp"
#include "engine/EventSystem.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::CanvasScaler;
using engine::SceneObject;

class CanvasTest : public zuv::test::EngineFixture {};

TEST_F(CanvasTest, TheScalerMeetsTheScreenByItsMatchMode) {
    using Match = CanvasScaler::ScreenMatchMode;
    struct Case {
        const char* what;
        CanvasScaler::ScaleMode mode;
        Match match;
        // Weight between the width ratio (0) and the height ratio (1), used by MatchWidthOrHeight
        // alone. The blend works on logarithms: ratios 2 and 0.5 are 1 and -1 in base 2, their
        // midpoint is 0, and 2^0 = 1. A plain average would give 1.25.
        float matchWidthOrHeight;
        float expected;
    };
    // Reference 700 x 700 on a 1400 x 350 screen: width ratio 2, height ratio 0.5.
    const Case cases[] = {
        {"constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize, Match::Expand, 0, 1.5f},
        {"expand keeps all of the reference area", CanvasScaler::ScaleMode::ScaleWithScreenSize, Match::Expand, 0, 0.5f},
        {"shrink fills the screen", CanvasScaler::ScaleMode::ScaleWithScreenSize, Match::Shrink, 0, 2},
        {"match the width", CanvasScaler::ScaleMode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 2},
        {"match the height", CanvasScaler::ScaleMode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, 0.5f},
        {"halfway, in log space", CanvasScaler::ScaleMode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 1},
    };
    auto* scaler = SceneObject::CreateUI("Canvas")->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {700, 700};
    // Only the constant pixel size case returns this value; in the other modes the result comes
    // from the screen and the reference.
    scaler->scaleFactor = 1.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scaler->uiScaleMode = c.mode;
        scaler->screenMatchMode = c.match;
        scaler->matchWidthOrHeight = c.matchWidthOrHeight;
        // ScaleFactorFor takes the size as an argument, so one scaler serves each case without
        // touching the shared screen.
        EXPECT_NEAR(scaler->ScaleFactorFor({1400, 350}), c.expected, 1e-5f);
    }
    scaler->referenceResolution = {0, 700};
    EXPECT_FLOAT_EQ(scaler->ScaleFactorFor({1400, 350}), 1) << "a reference without area does not scale";
}

TEST_F(CanvasTest, ARootScreenCanvasCoversTheScreenInItsOwnUnits) {
    engine::Screen::SetResolution(1400, 700);
    auto* object = SceneObject::CreateUI("SimpleCanvas");
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {700, 700};
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    auto* canvas = object->AddComponent<engine::Canvas>();
    EXPECT_TRUE(canvas->isRootCanvas());
    // Expand takes the smaller ratio: 1400 / 700 = 2 and 700 / 700 = 1, so the factor is 1. The
    // size is already right here, before any step.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_EQ(object->rect()->rect().size(), glm::vec2(1400, 700));
    auto* nested = SceneObject::CreateUI("Nested", &object->transform())->AddComponent<engine::Canvas>();
    // Gives the nested canvas a size unlike the screen's, so the later check can tell whether it
    // was left alone.
    nested->gameObject().rect()->sizeDelta = {10, 10};
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(&nested->rootCanvas(), canvas);

    engine::Screen::SetResolution(700, 1400);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    EXPECT_EQ(object->rect()->rect().size(), glm::vec2(700, 1400)) << "follows the screen in the next frame";
    // Now the ratios are 0.5 and 2, so the factor is 0.5. The rectangle is the screen divided by
    // it, 350 / 0.5 = 700 by 1400 / 0.5 = 2800, and the local scale of 0.5 shrinks it back to the
    // screen. The nested canvas reports its root's factor.
    engine::Screen::SetResolution(350, 1400);
    Step();
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 0.5f);
    EXPECT_EQ(object->rect()->rect().size(), glm::vec2(700, 2800));
    EXPECT_EQ(object->rect()->localScale(), glm::vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(nested->gameObject().rect()->rect().size(), glm::vec2(10, 10)) << "a nested canvas keeps its place";
    // In world space the canvas stops taking its size from the screen, so the assigned sizeDelta
    // must survive the step.
    canvas->renderMode = engine::RenderMode::WorldSpace;
    object->rect()->sizeDelta = {5, 5};
    Step();
    EXPECT_EQ(object->rect()->rect().size(), glm::vec2(5, 5)) << "a world canvas is placed like any object";
}

TEST_F(CanvasTest, TheCurrentEventSystemIsTheFirstEnabledOne) {
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
    auto* first = SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* second = SceneObject::Create("Other")->AddComponent<engine::EventSystem>();
    EXPECT_EQ(engine::EventSystem::current(), first);
    first->set_enabled(false);
    EXPECT_EQ(engine::EventSystem::current(), second);
    SceneObject::Destroy(&second->gameObject());
    Step();
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
}

TEST_F(CanvasTest, FillAmountStaysWithinZeroAndOne) {
    auto* image = SceneObject::CreateUI("Fill")->AddComponent<engine::Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    // NaN fails every ordered comparison, so it can slip through a simple clamp; it must end as 0.
    // Infinity is cut to 1 like any value that is too large.
    for (auto [set, kept] : {std::pair{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f},
                             {std::numeric_limits<float>::infinity(), 1.0f}}) {
        image->set_fillAmount(set);
        EXPECT_FLOAT_EQ(image->fillAmount(), kept) << set;
    }
}

}  // namespace
