/*
 * Builds UI object trees straight from code. Canvas creation is passed on to CanvasFactory, while
 * the other static builders start from AddObject, which creates the object and hands its rectangle
 * back through a reference argument; they then place it where needed and add the component. Every
 * text ends in the AddText overload that takes a pivot, so look and font are set in one place.
 * That font is cached in shared state; an instance itself keeps only its root object and
 * rectangle.
 */
#include "ui_services/CanvasConstructor.hpp"

#include "engine/Button.hpp"
#include "engine/CanvasScaler.hpp"
#include "engine/Context.hpp"
#include "engine/Font.hpp"
#include "engine/Image.hpp"
#include "engine/InputField.hpp"
#include "engine/LayoutGroup.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "foundation/utils/CanvasFactory.hpp"

namespace ZUV {
namespace {

// Both axes follow the parent, so a zero size offset makes the child exactly as large as the
// parent.
constexpr glm::vec4 kStretch{0, 0, 1, 1};
// Both anchors lie on the parent's top edge: the width follows the parent, while the height comes
// only from the size offset.
constexpr glm::vec4 kTopEdge{0, 1, 1, 1};

engine::Image* AddImage(engine::SceneObject& object, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    return image;
}

}  // namespace

CanvasConstructor::ChangeToggle::ChangeToggle(engine::Image* background, engine::Text* label, engine::Toggle* toggle)
    : background(background), label(label), toggle(toggle) {}

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // The flag may be gone while the toggle still reports changes; the event is raised either way.
    if (engine::Image* flag = background.get()) {
        engine::UiRect& rect = *flag->gameObject().rect();
        // With a zero size offset the anchors alone give the half: on spans x from 0 to 0.5, off
        // from 0.5 to 1.
        rect.anchorMin = {isOn ? 0.0f : 0.5f, 0};
        rect.anchorMax = {isOn ? 0.5f : 1.0f, 1};
        flag->color = isOn ? kToggleOnColor : kToggleOffColor;
    }
    OnChangeEvent.Invoke(*this, isOn);
}

CanvasConstructor::State& CanvasConstructor::state() {
    return engine::Context::Of<State>();
}

CanvasConstructor::CanvasConstructor(const std::string& nameObj)
    : CanvasConstructor(nameObj, &ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(const std::string& nameObj, engine::Transform* canvasRect) {
    engine::UiRect* rect = nullptr;
    baseObject = AddObject(nameObj, canvasRect, rect, kStretch, {0, 0, 0, 0}, 0.5f, 0.5f);
    baseTran = rect;
}

engine::Canvas* CanvasConstructor::CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                                engine::UiRect*& rectTran) {
    return CanvasFactory::CreateCanvas(nameObj, renderMode, rectTran);
}

engine::UiRect* CanvasConstructor::CreateCanvas(const std::string& nameObj, engine::RenderMode renderMode,
                                                int sortingOrder) {
    return CanvasFactory::CreateCanvas(nameObj, renderMode, sortingOrder);
}

engine::UiRect* CanvasConstructor::CreateSimpleCanvas() {
    engine::UiRect* rect = CreateCanvas("SimpleCanvas", engine::RenderMode::ScreenSpaceOverlay, -500);
    // CreateCanvas has to hand back a canvas that carries a CanvasScaler, because the result is
    // dereferenced directly.
    rect->gameObject().GetComponent<engine::CanvasScaler>()->referenceResolution = {700, 700};
    return rect;
}

void CanvasConstructor::CreateEventSystemIfNotExist() { CanvasFactory::CreateEventSystemIfNotExist(); }

engine::SceneObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent,
                                                  engine::UiRect*& rectTran) {
    engine::SceneObject* object = engine::SceneObject::CreateUI(name, parent);
    rectTran = object->rect();
    return object;
}

engine::SceneObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent,
                                                  engine::UiRect*& rectTran, glm::vec4 anchor, engine::Rect rect,
                                                  float pivotX, float pivotY) {
    engine::SceneObject* object = AddObject(name, parent, rectTran);
    rectTran->pivot = {pivotX, pivotY};
    rectTran->anchorMin = {anchor.x, anchor.y};
    rectTran->anchorMax = {anchor.z, anchor.w};
    rectTran->anchoredPosition = rect.position();
    // sizeDelta is added to the span between the anchors and is not an absolute size. In a 300 by
    // 200 parent, anchors (0, 1, 1, 1) with size (0, 40) give 300 by 40, and anchors (0, 0, 1, 1)
    // with size (0, 0) give 300 by 200.
    rectTran->sizeDelta = rect.size();
    return object;
}

engine::SceneObject* CanvasConstructor::AddObject(const std::string& name, engine::Transform* parent, glm::vec4 anchor,
                                                  engine::Rect rect, float pivotX, float pivotY) {
    engine::UiRect* ignored = nullptr;
    return AddObject(name, parent, ignored, anchor, rect, pivotX, pivotY);
}

engine::UiRect* CanvasConstructor::AddHorizontal(engine::Transform* parent) {
    engine::UiRect* rect = nullptr;
    auto* row = AddObject("Horizontal", parent, rect)->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = kRowSpacing;
    row->padding = {kRowPadding, kRowPadding, kRowPadding, kRowPadding};
    return rect;
}

engine::UiRect* CanvasConstructor::AddHorizontal(engine::Transform* parent, float height, float positionY) {
    engine::UiRect* rect = AddHorizontal(parent);
    rect->pivot = {0.5f, 1};
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    // y grows upward, so the distance below the top is negated. With the pivot on the top edge,
    // positionY 30 and height 40 cover 30 to 70 units below the parent's top.
    rect->anchoredPosition = {0, -positionY};
    rect->sizeDelta = {0, height};
    return rect;
}

engine::UiRect* CanvasConstructor::AddVertical(engine::Transform* parent) {
    engine::UiRect* rect = nullptr;
    AddObject("Vertical", parent, rect)->AddComponent<engine::VerticalLayoutGroup>();
    return rect;
}

engine::Text* CanvasConstructor::AddText(engine::Transform* parent, glm::vec4 anchor, engine::Rect rect, float pivotX,
                                         float pivotY) {
    auto* text = AddObject("Text", parent, anchor, rect, pivotX, pivotY)->AddComponent<engine::Text>();
    text->color = kTextColor;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->resizeTextForBestFit = true;
    text->font = DefaultFont();
    return text;
}

engine::Text* CanvasConstructor::AddText(engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                         float height) {
    // height is the final height only when both anchors share one y. With y from 0 to 0.5 in a 200
    // high parent, height 20 gives 100 + 20 = 120.
    return AddText(parent, {anchorMin, anchorMax}, {0, 0, 0, height}, 0.5f, 0.5f);
}

engine::Text* CanvasConstructor::AddText(const std::string& label, engine::Transform* parent, float height,
                                         float positionY) {
    engine::Text* text = AddText(parent, kTopEdge, {0, -positionY, 0, height}, 0.5f, 1);
    text->text = label;
    return text;
}

engine::Text* CanvasConstructor::AddFillingText(engine::Transform* parent, const std::string& label) {
    engine::Text* text = AddText(parent, kStretch, {0, 0, 0, 0}, 0.5f, 0.5f);
    text->text = label;
    return text;
}

engine::Button* CanvasConstructor::AddButton(engine::Transform* parent, const std::string& label,
                                             const engine::Action& onClick) {
    engine::UiRect* rect = nullptr;
    // The rectangle gets no placement here; that is left to the caller or to a layout group on the
    // parent.
    engine::SceneObject* object = AddObject("Button", parent, rect);
    engine::Image* background = AddImage(*object, kButtonColor);
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = background;
    AddFillingText(rect, label);
    button->onClick.AddListener(onClick);
    return button;
}

// The initial state is shown before `onChange` is subscribed, so it only hears later changes.
engine::Toggle* CanvasConstructor::AddToggle(engine::Transform* parent, const std::string& label, bool isOn,
                                             const ChangeToggle::ChangeEvent::Handler& onChange) {
    engine::UiRect* rect = nullptr;
    engine::SceneObject* object = AddObject("Toggle", parent, rect);
    AddImage(*object, kButtonColor);
    auto* toggle = object->AddComponent<engine::Toggle>();
    engine::UiRect* flagRect = nullptr;
    // The full stretch and empty colour are temporary: the OnChange call below moves the flag to
    // one half and colours it, relying on the zero size offset set here.
    engine::Image* flag = AddImage(*AddObject("Flag", rect, flagRect, kStretch, {0, 0, 0, 0}, 0.5f, 0.5f), {});
    toggle->targetGraphic = flag;
    engine::Text* text = AddFillingText(rect, label);

    // The toggle's listener keeps the ChangeToggle for as long as the toggle lives.
    auto change = std::make_shared<ChangeToggle>(flag, text, toggle);
    // Set before the listener is added, so a notice caused by this assignment cannot reach the
    // ChangeToggle. The direct OnChange call below draws the initial state once, even if the
    // toggle already held this value.
    toggle->set_isOn(isOn);
    toggle->onValueChanged.AddListener([change](bool on) { change->OnChange(on); });
    change->OnChange(isOn);
    change->OnChangeEvent += onChange;
    return toggle;
}

engine::UiRect* CanvasConstructor::AddRectView(engine::Transform* parent, float contentHeight,
                                               engine::UiRect*& viewTran) {
    engine::SceneObject* view = AddObject("RectView", parent, viewTran);
    viewTran->pivot = {0.5f, 1};
    AddImage(*view, kScrollBackgroundColor);
    auto* scroll = view->AddComponent<engine::ScrollArea>();
    scroll->horizontal = false;
    scroll->viewport = viewTran;
    engine::UiRect* content = nullptr;
    // Anchored and pivoted at the top, so changing the height later extends the content downward
    // while its top stays put.
    AddObject("Content", viewTran, content, kTopEdge, {0, 0, 0, contentHeight}, 0.5f, 1);
    scroll->content = content;
    return content;
}

engine::InputField* CanvasConstructor::AddInputField(engine::Transform* parent) {
    engine::UiRect* rect = nullptr;
    engine::SceneObject* object = AddObject("InputField", parent, rect);
    engine::Image* background = AddImage(*object, {1, 1, 1, 1});
    auto* field = object->AddComponent<engine::InputField>();
    field->targetGraphic = background;
    engine::Text* text = AddFillingText(rect, "");
    // Typed markup must stay visible as characters instead of styling the text.
    text->supportRichText = false;
    field->textComponent = text;
    return field;
}

const std::shared_ptr<engine::Font>& CanvasConstructor::DefaultFont() {
    State& s = state();
    if (!s.fontLoaded) {
        // Set before the lookup, so a failure is remembered too: if both names give null, later
        // texts get a null font and no new search is made.
        s.fontLoaded = true;
        s.defaultFont = engine::Font::GetBuiltin("Arial.ttf");
        if (!s.defaultFont) s.defaultFont = engine::Font::GetBuiltin("LegacyRuntime.ttf");
    }
    return s.defaultFont;
}

}  // namespace ZUV
