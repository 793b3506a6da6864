/*
 * Checks the UI that CanvasConstructor builds from code: canvases, windows, rows, texts, buttons,
 * toggles, scroll views and input fields. Most tests build a control under a 400 by 300 window,
 * then compare its names, components and colours, and its place as Box measures it. Clicks go
 * through the fixture's input and a frame is run before their effect is checked, so the event
 * system and the controls are tested together.
 */
#include <vector>

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/CanvasScaler.hpp"
#include "engine/EventSystem.hpp"
#include "engine/Image.hpp"
#include "engine/InputField.hpp"
#include "engine/LayoutGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/CanvasConstructor.hpp"

namespace {

using engine::SceneObject;
using engine::UiRect;
using ZUV::CanvasConstructor;

/// A rectangle's box measured from its parent's upper-left corner, y down: {left, top, width, height}.
glm::vec4 Box(const UiRect& rect) {
    // The local position is where the rectangle's pivot lies in the parent's space, and each rect
    // is measured from its own pivot. With centred pivots, a row 80 high in a parent 300 high has
    // its pivot at y = -10 and its yMax at 40, while the parent's yMax is 150: the top is 150 -
    // (-10 + 40) = 120.
    const engine::Rect parent = rect.parentRect();
    const engine::Rect own = rect.rect();
    const glm::vec2 pivot(rect.localPosition());
    return {pivot.x + own.xMin() - parent.xMin(), parent.yMax() - (pivot.y + own.yMax()), own.width, own.height};
}

int CountNamed(const char* name) {
    int count = 0;
    // Each object found is renamed so that the next Find reaches another one. The count therefore
    // uses the names up, and a second count of the same name would give 0.
    for (SceneObject* o = SceneObject::Find(name); o; o = SceneObject::Find(name)) {
        ++count;
        o->set_name("counted");
    }
    return count;
}

class CanvasConstructorTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        window = SceneObject::CreateUI("Window");
        // The expected boxes in the tests below are worked out from this size.
        window->rect()->sizeDelta = {400, 300};
    }
    /// The text a control made by the constructor shows.
    static engine::Text* LabelOf(const engine::Component& control) {
        // Takes the first text found in the control or below it, which serves buttons and toggles
        // alike.
        return control.gameObject().GetComponentInChildren<engine::Text>();
    }
    SceneObject* window = nullptr;
};

TEST_F(CanvasConstructorTest, CanvasesScaleWithTheScreenAndBringOneEventSystem) {
    UiRect* rect = nullptr;
    // The canvas is returned and its rectangle comes back through the last argument; both sit on
    // one object.
    engine::Canvas* canvas = CanvasConstructor::CreateCanvas("Menu", engine::RenderMode::ScreenSpaceCamera, rect);
    EXPECT_EQ(rect->gameObject().name(), "Menu");
    EXPECT_EQ(&canvas->gameObject(), &rect->gameObject());
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    const auto* scaler = rect->gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(engine::EventSystem::current()->gameObject().name(), "EventSystem");

    UiRect* simple = CanvasConstructor::CreateSimpleCanvas();
    EXPECT_EQ(simple->gameObject().name(), "SimpleCanvas");
    EXPECT_EQ(simple->gameObject().GetComponent<engine::Canvas>()->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(simple->gameObject().GetComponent<engine::Canvas>()->sortingOrder, -500);
    EXPECT_EQ(simple->gameObject().GetComponent<engine::CanvasScaler>()->referenceResolution, glm::vec2(700, 700));
    // Two canvases have been made by now, and two more direct requests must still leave a single
    // event system.
    CanvasConstructor::CreateEventSystemIfNotExist();
    CanvasConstructor::CreateEventSystemIfNotExist();
    EXPECT_EQ(CountNamed("EventSystem"), 1);
}

TEST_F(CanvasConstructorTest, AMissingEventSystemIsMadeAgain) {
    CanvasConstructor::CreateEventSystemIfNotExist();
    engine::EventSystem* first = engine::EventSystem::current();
    // Switching the event system off leaves its object in the scene, so this tells a search for a
    // working one from a search by name.
    first->set_enabled(false);
    CanvasConstructor::CreateEventSystemIfNotExist();
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    // The replacement must be a new component, not the disabled one switched on again.
    EXPECT_NE(engine::EventSystem::current(), first);
}

TEST_F(CanvasConstructorTest, AWindowStretchesOverItsCanvas) {
    CanvasConstructor onWindow("Gate", &window->transform());
    ASSERT_TRUE(onWindow.baseObject);
    EXPECT_EQ(onWindow.baseObject->name(), "Gate");
    EXPECT_EQ(onWindow.baseTran->parent(), &window->transform());
    // The window has no size of its own to give: the box equals the parent's 400 by 300 because it
    // is stretched.
    EXPECT_EQ(Box(*onWindow.baseTran), glm::vec4(0, 0, 400, 300));

    // Without a parent the window goes under the service container's canvas.
    CanvasConstructor onService("HiddenMenu");
    EXPECT_EQ(onService.baseTran->parent(), &ZUV::ServiceContainer::canvas());
}

TEST_F(CanvasConstructorTest, RowsAndTextsArePlacedAsAsked) {
    UiRect* row = CanvasConstructor::AddHorizontal(&window->transform(), 80, 120);
    EXPECT_EQ(row->gameObject().name(), "Horizontal");
    EXPECT_EQ(Box(*row), glm::vec4(0, 120, 400, 80)) << "80 high, its top 120 below the parent's top";
    auto* layout = row->gameObject().GetComponent<engine::HorizontalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->spacing, 10);
    EXPECT_EQ(layout->padding, (engine::RectOffset{5, 5, 5, 5}));
    UiRect* column = CanvasConstructor::AddVertical(&window->transform());
    EXPECT_EQ(column->gameObject().name(), "Vertical");
    EXPECT_NE(column->gameObject().GetComponent<engine::VerticalLayoutGroup>(), nullptr);

    engine::Text* line = CanvasConstructor::AddText("Build 1.2", &window->transform(), 40, 10);
    EXPECT_EQ(line->gameObject().name(), "Text");
    EXPECT_EQ(line->text, "Build 1.2");
    // The arguments are height, then distance from the top: 40 high and 10 down, across the full
    // width of 400.
    EXPECT_EQ(Box(*line->gameObject().rect()), glm::vec4(0, 10, 400, 40));
    EXPECT_EQ(line->color, CanvasConstructor::kTextColor);
    EXPECT_EQ(line->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(line->resizeTextForBestFit);
    ASSERT_NE(line->font, nullptr);
    EXPECT_EQ(line->font->name(), "LegacyRuntime.ttf") << "the engine has no Arial.ttf";

    // The anchors run from the left edge to the middle at half height, so the width is 0.5 * 400 =
    // 200. The 30 high box is centred on y = 150, which puts its top at 150 - 15 = 135.
    engine::Text* half = CanvasConstructor::AddText(&window->transform(), {0, 0.5f}, {0.5f, 0.5f}, 30);
    EXPECT_EQ(Box(*half->gameObject().rect()), glm::vec4(0, 135, 200, 30));
    // All anchors lie in the lower-left corner, so the second vector is an offset and a size: the
    // top is 300 - 20 - 60 = 220 below the window's top.
    engine::Text* placed = CanvasConstructor::AddText(&window->transform(), {0, 0, 0, 0}, {10, 20, 50, 60}, 0, 0);
    EXPECT_EQ(Box(*placed->gameObject().rect()), glm::vec4(10, 220, 50, 60)) << "from the lower-left corner, raised 20";
    EXPECT_EQ(placed->font, line->font) << "one font for every text";
}

TEST_F(CanvasConstructorTest, AButtonShowsItsLabelAndRunsItsAction) {
    int clicks = 0;
    engine::Button* button = CanvasConstructor::AddButton(&window->transform(), "Close", [&] { ++clicks; });
    EXPECT_EQ(button->gameObject().name(), "Button");
    EXPECT_EQ(button->gameObject().GetComponent<engine::Image>()->color, CanvasConstructor::kButtonColor);
    EXPECT_EQ(LabelOf(*button)->text, "Close");
    // The button's actual size is read here, so the check does not depend on a default size.
    const glm::vec2 size = button->gameObject().rect()->rect().size();
    EXPECT_EQ(Box(*LabelOf(*button)->gameObject().rect()), glm::vec4(0, 0, size)) << "the label fills the button";
    // The click is aimed at the label, not the button, to show that the text lying on top passes
    // it on to the button's action.
    Click(&LabelOf(*button)->gameObject());
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasConstructorTest, AToggleShowsItsStateOnTheFlagAndTellsOnlyChanges) {
    // Collects each reported state in order, so an unwanted report at creation or a doubled one
    // would show.
    std::vector<bool> told;
    CanvasConstructor::ChangeToggle* reported = nullptr;
    engine::Toggle* toggle = CanvasConstructor::AddToggle(&window->transform(), "Enable Music", true,
                                                          [&](CanvasConstructor::ChangeToggle& change, bool isOn) {
                                                              reported = &change;
                                                              told.push_back(isOn);
                                                          });
    // An even width of 200 makes the flag's half exactly 100, on either side.
    toggle->gameObject().rect()->sizeDelta = {200, 50};
    SceneObject* flagObject = &toggle->transform().Find("Flag")->gameObject();
    auto* flag = flagObject->GetComponent<engine::Image>();
    EXPECT_EQ(toggle->gameObject().name(), "Toggle");
    EXPECT_EQ(toggle->gameObject().GetComponent<engine::Image>()->color, CanvasConstructor::kButtonColor);
    EXPECT_EQ(toggle->targetGraphic, flag);
    EXPECT_EQ(LabelOf(*toggle)->text, "Enable Music");
    EXPECT_TRUE(toggle->isOn());
    // The flag carries the state twice, by colour and by side: on is the left half, off is the
    // right half.
    EXPECT_EQ(flag->color, CanvasConstructor::kToggleOnColor);
    EXPECT_EQ(Box(*flagObject->rect()), glm::vec4(0, 0, 100, 50)) << "the left half";
    EXPECT_TRUE(told.empty()) << "the initial state is not told";

    // Clicking the label flips the toggle from on to off, and a single false must be reported.
    Click(&LabelOf(*toggle)->gameObject());
    Step();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(flag->color, CanvasConstructor::kToggleOffColor);
    EXPECT_EQ(Box(*flagObject->rect()), glm::vec4(100, 0, 100, 50)) << "the right half";
    EXPECT_EQ(told, std::vector<bool>{false});
    ASSERT_NE(reported, nullptr);
    // The callback also receives the toggle's parts, which must be the very objects found in the
    // scene.
    EXPECT_EQ(reported->toggle, toggle);
    EXPECT_EQ(reported->label.get(), LabelOf(*toggle));
    EXPECT_EQ(reported->background, flag);
}

TEST_F(CanvasConstructorTest, AScrollViewAndAnInputField) {
    UiRect* view = nullptr;
    // The content is returned, since that is where rows are added; the surrounding view comes back
    // through the last argument.
    UiRect* content = CanvasConstructor::AddRectView(&window->transform(), 700, view);
    EXPECT_EQ(view->gameObject().name(), "RectView");
    EXPECT_EQ(view->pivot, glm::vec2(0.5f, 1));
    EXPECT_EQ(view->gameObject().GetComponent<engine::Image>()->color, CanvasConstructor::kScrollBackgroundColor);
    auto* scroll = view->gameObject().GetComponent<engine::ScrollArea>();
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->viewport, view);
    EXPECT_EQ(scroll->content, content);
    EXPECT_EQ(content->gameObject().name(), "Content");
    EXPECT_EQ(content->parent(), view);
    // The content takes the view's width and the requested height of 700, starting at the view's
    // upper-left corner.
    EXPECT_EQ(Box(*content), glm::vec4(0, 0, view->rect().width, 700));
    // The vertical position is normalized with 1 at the top and 0 at the bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";

    engine::InputField* field = CanvasConstructor::AddInputField(&window->transform());
    EXPECT_EQ(field->gameObject().name(), "InputField");
    ASSERT_TRUE(field->textComponent);
    EXPECT_FALSE(field->textComponent->supportRichText);
    // The field is activated before text is appended, as it would be for a user who types.
    field->ActivateInputField();
    field->Append("1234");
    // Input must arrive in the text component that is drawn, not just in the field.
    EXPECT_EQ(field->textComponent->text, "1234");
}

}  // namespace
