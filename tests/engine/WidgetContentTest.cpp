/*
 * Instantiates the "WidgetPanel" template and checks that its authored values end up in the widget
 * components, that its authored calls operate other widgets, and that fields can be written back
 * to JSON. SetUp makes a new panel for each test, and On looks up a component by its path below
 * that panel. The later tests work on the registered types directly: WriteFields turns a component
 * into JSON, ReadFields applies JSON to a component and throws ContentError for values it cannot
 * accept.
 */
#include <memory>

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/CanvasScaler.hpp"
#include "engine/EventSystem.hpp"
#include "engine/Image.hpp"
#include "engine/InputField.hpp"
#include "engine/LayoutGroup.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Scrollbar.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::SceneObject;

class WidgetContent : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fatal assertions here end SetUp early, and GoogleTest then skips the test body, so
        // the tests may use `panel` without checking it.
        auto source = engine::Resources::Load<engine::ObjectTemplate>("WidgetPanel");
        ASSERT_NE(source, nullptr);
        panel = source->Instantiate();
        ASSERT_NE(panel, nullptr);
        // Catches trouble that instantiation reports in the log without failing; the lines are
        // printed when the check does not hold.
        ASSERT_TRUE(LogLines().empty()) << ::testing::PrintToString(LogLines());
    }
    template <typename T>
    T* On(const char* path) const {
        // The path is relative to the panel, with "/" between levels, as in "List/Scroll/Handle".
        // A missing child and a missing component both give null.
        engine::Transform* child = panel->transform().Find(path);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }
    SceneObject* panel = nullptr;
};

TEST_F(WidgetContent, EveryAuthoredFieldIsRead) {
    auto* canvas = panel->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingOrder, 12);
    EXPECT_TRUE(canvas->overrideSorting);
    auto* scaler = panel->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(700, 700));
    EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* layout = panel->GetComponent<engine::VerticalLayoutGroup>();
    // The order of the four numbers is left, right, top, bottom, so this is 5 at the left and 5 at
    // the top, the same values the write-back test expects by name.
    EXPECT_EQ(layout->padding, (engine::RectOffset{5, 0, 5, 0}));
    EXPECT_FLOAT_EQ(layout->spacing, 10);
    EXPECT_EQ(layout->childAlignment, engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(layout->childForceExpandHeight);
    EXPECT_TRUE(layout->childForceExpandWidth);

    auto* fill = On<engine::Image>("Bar");
    ASSERT_NE(fill->sprite, nullptr);
    // Compares pointers: loading the same path again has to give the very sprite the image already
    // holds, not an equal copy.
    EXPECT_EQ(fill->sprite, engine::Resources::Load<engine::Sprite>("Pictures/Dot"));
    EXPECT_EQ(fill->sprite->rect().size(), glm::vec2(4, 2));
    EXPECT_EQ(fill->type, engine::Image::Type::Filled);
    EXPECT_EQ(fill->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_EQ(fill->fillOrigin, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1) << "3 is clamped on reading";
    EXPECT_EQ(fill->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(fill->raycastTarget);

    auto* title = On<engine::Text>("Title");
    EXPECT_EQ(title->text, "Пауза");
    EXPECT_EQ(title->fontSize, 28);
    EXPECT_EQ(title->alignment, engine::TextAnchor::LowerRight);
    EXPECT_TRUE(title->resizeTextForBestFit);
    EXPECT_FALSE(title->supportRichText);

    auto* music = On<engine::Toggle>("Music");
    EXPECT_FALSE(music->isOn());
    // A reference authored inside the template resolves to the component of this instance, here
    // the image on "Bar".
    EXPECT_EQ(music->targetGraphic, fill);
    EXPECT_EQ(music->onValueChanged.persistentCalls().size(), 1u);
    auto* close = On<engine::Button>("Close");
    EXPECT_FALSE(close->interactable);
    EXPECT_EQ(close->colors, (engine::ColorBlock{{1, 1, 1, 1}, {0.1f, 0.2f, 0.3f, 0.4f}}))
        << "the normal colour left out keeps its default";
    EXPECT_EQ(close->onClick.persistentCalls().size(), 1u);

    auto* code = On<engine::InputField>("Code");
    // The validation mode and the length limit both apply to the authored text, and the child Text
    // component must show the result after the cut, not the authored string.
    EXPECT_EQ(code->text(), "1234") << "cut to the character limit";
    EXPECT_EQ(code->characterValidation, engine::CharacterValidation::Integer);
    EXPECT_EQ(On<engine::Text>("Code/Text")->text, "1234") << "the shown text follows the field";

    auto* list = On<engine::ScrollArea>("List");
    EXPECT_EQ(list->content.get(), On<engine::Transform>("List/Content"));
    EXPECT_FALSE(list->horizontal);
    EXPECT_TRUE(list->vertical);
    auto* scroll = On<engine::Scrollbar>("List/Scroll");
    EXPECT_EQ(list->verticalScrollbar.get(), scroll);
    EXPECT_EQ(list->verticalScrollbarVisibility, engine::ScrollbarVisibility::AutoHide);
    EXPECT_EQ(scroll->direction, engine::ScrollbarDirection::BottomToTop);
    EXPECT_FLOAT_EQ(scroll->size(), 0.5f);
    EXPECT_FLOAT_EQ(scroll->value(), 0.25f);
    // Find returns a plain Transform, while the anchors belong to UiRect, hence the cast.
    const auto* handle = dynamic_cast<engine::UiRect*>(panel->transform().Find("List/Scroll/Handle"));
    EXPECT_EQ(scroll->handleRect.get(), handle);
    // The handle covers 0.5 of the track, which leaves 0.5 to travel. A value of 0.25 moves it
    // 0.25 * 0.5 = 0.125 up from the bottom, so it spans 0.125 to 0.125 + 0.5 = 0.625. Size and
    // value both have to be known before this can be worked out.
    EXPECT_FLOAT_EQ(handle->anchorMin.y, 0.125f) << "placed once the fields are read";
    EXPECT_FLOAT_EQ(handle->anchorMax.y, 0.625f);
    EXPECT_EQ(engine::EventSystem::current(), On<engine::EventSystem>("Events"));
}

TEST_F(WidgetContent, AuthoredCallsReachTheWidgetsOperations) {
    // The bar's anchors serve as the sign of layout: they stay at the centre until the column is
    // arranged and then move to (0, 1).
    auto* bar = dynamic_cast<engine::UiRect*>(panel->transform().Find("Bar"));
    EXPECT_EQ(bar->anchorMin, glm::vec2(0.5f, 0.5f)) << "not arranged before the first frame";
    // "Music" is authored off, so this is a real change and fires its event. No Step is run before
    // the next check, so the arranging can come only from the authored call and not from a regular
    // layout pass.
    On<engine::Toggle>("Music")->set_isOn(true);
    EXPECT_EQ(bar->anchorMin, glm::vec2(0, 1)) << "the toggle's authored call arranged the column";

    auto* fill = On<engine::Image>("Bar");
    auto* close = On<engine::Button>("Close");
    // The button is authored as not interactable, so it has to be released before a click can
    // reach its authored call.
    close->interactable = true;
    EXPECT_TRUE(Click(&close->gameObject()));
    Step();
    // The fill started at 1, clamped from 3, so 0.25 shows that the button's authored call has run
    // during the Step.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
}

TEST_F(WidgetContent, FieldsAreWrittenBackInTheirAuthoredForm) {
    const auto* imageType = engine::TypeRegistry::Find("Image");
    auto* fill = On<engine::Image>("Bar");
    fill->set_fillAmount(0.8f);
    const auto image = imageType->WriteFields(fill);
    // The sprite pointer is turned back into the resource path it was loaded from.
    EXPECT_EQ(image["sprite"], "Pictures/Dot");
    EXPECT_EQ(image["type"], "Filled");
    // The field is a float, and 0.8f widened to double is about 0.800000012, which is not equal to
    // 0.8. The comparison therefore holds only if the writer gives the short decimal form instead
    // of the widened value.
    EXPECT_EQ(image["fillAmount"], 0.8);
    const auto toggle = engine::TypeRegistry::Find("Toggle")->WriteFields(On<engine::Toggle>("Music"));
    EXPECT_EQ(toggle["isOn"], false);
    // Authored calls are written as an array of objects, with the target type and method joined by
    // a dot in "method".
    EXPECT_EQ(toggle["onValueChanged"][0]["method"], "VerticalLayoutGroup.ArrangeChildren");
    const auto layout = engine::TypeRegistry::Find("VerticalLayoutGroup")->WriteFields(panel->GetComponent<engine::VerticalLayoutGroup>());
    // Padding is written with named sides, so the comparison does not depend on the order of the
    // keys.
    EXPECT_EQ(layout["padding"], nlohmann::json::parse(R"({"left": 5, "right": 0, "top": 5, "bottom": 0})"));
    EXPECT_EQ(layout["childAlignment"], "MiddleCenter");

    // What is written reads back the same.
    auto* copy = SceneObject::CreateUI("Copy")->AddComponent<engine::Image>();
    // The copy starts as a fresh image with default values. Comparing the whole JSON afterwards
    // covers every field that WriteFields puts out, including those not checked by name above.
    imageType->ReadFields(copy, image, nullptr);
    EXPECT_EQ(imageType->WriteFields(copy), image);
}

TEST_F(WidgetContent, BadValuesAreContentErrors) {
    auto* fill = On<engine::Image>("Bar");
    const auto* imageType = engine::TypeRegistry::Find("Image");
    // Three kinds of bad value: an enum name that does not exist, text where a number is needed,
    // and a path with no resource behind it.
    for (const char* bad : {R"({"type": "Round"})", R"({"fillAmount": "full"})", R"({"sprite": "Pictures/None"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(imageType->ReadFields(fill, nlohmann::json::parse(bad), nullptr), engine::ContentError);
    }
    // Padding has to be an object with named sides, so a list of numbers is refused.
    EXPECT_THROW(engine::TypeRegistry::Find("VerticalLayoutGroup")
                     ->ReadFields(panel->GetComponent<engine::VerticalLayoutGroup>(),
                                  nlohmann::json::parse(R"({"padding": [1, 2]})"), nullptr),
                 engine::ContentError);
    auto* close = On<engine::Button>("Close");
    // The first value gives the block as a list instead of an object; the second has the right
    // outer shape but a word in place of a colour, so nested values are checked too.
    for (const char* bad : {R"({"colors": [1, 1, 1, 1]})", R"({"colors": {"normalColor": "white"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(engine::TypeRegistry::Find("Button")->ReadFields(close, nlohmann::json::parse(bad), nullptr),
                     engine::ContentError);
    }
}

}  // namespace
