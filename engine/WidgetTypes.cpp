/*
 * Describes the camera, animator and user-interface components to the type registry: for each, a
 * name, its base, and the fields, properties and methods reachable by name. RegisterWidgetTypes is
 * the single entry point and hands the interface types to four helpers by theme. Within the
 * helpers a base is registered before the types that name it, and the order of entries can matter
 * too, as it does for a slider's range and value. No component is created here; only the registry
 * changes.
 */
#include "engine/WidgetTypes.hpp"

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/CanvasScaler.hpp"
#include "engine/EventSystem.hpp"
#include "engine/Image.hpp"
#include "engine/InputField.hpp"
#include "engine/LayoutGroup.hpp"
#include "engine/OpacityGroup.hpp"
#include "engine/ScrollArea.hpp"
#include "engine/Scrollbar.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "engine/Toggle.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {
namespace {

// The types here name no base, so each lists its complete set of entries itself.
void RegisterCanvasTypes() {
    TypeRegistry::RegisterComponent<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    TypeRegistry::RegisterComponent<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    TypeRegistry::RegisterComponent<OpacityGroup>("OpacityGroup")
        .Field("alpha", &OpacityGroup::alpha)
        .Field("interactable", &OpacityGroup::interactable)
        .Field("blocksRaycasts", &OpacityGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &OpacityGroup::ignoreParentGroups);
    // Registered by name alone: it has no entries to read or set, but the registry still knows the
    // type.
    TypeRegistry::RegisterComponent<EventSystem>("EventSystem");
}

// Graphic comes first because Image and Text both name it as their base; its color and
// raycastTarget are therefore not repeated in their lists.
void RegisterGraphicTypes() {
    TypeRegistry::RegisterComponent<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    // fillAmount is a Property, not a Field, so writes pass through set_fillAmount instead of
    // straight into the member. The same setter is also listed as a Method, so both routes have
    // the same effect.
    TypeRegistry::RegisterComponent<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::set_fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("set_fillAmount", &Image::set_fillAmount);
    TypeRegistry::RegisterComponent<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("supportRichText", &Text::supportRichText);
}

// Selectable comes first as the base of Button, Toggle, Slider and InputField. ScrollArea and
// Scrollbar name no base, so they do not get interactable, targetGraphic or colors from it.
void RegisterControlTypes() {
    TypeRegistry::RegisterComponent<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors);
    // Only onClick is its own; the other entries come from Selectable.
    TypeRegistry::RegisterComponent<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
    // The two ways to set isOn differ: the property writes through SetIsOnWithoutNotify, while
    // set_isOn is reachable only as a Method. Pointing the property at set_isOn would change what
    // happens when a stored value is applied. Slider, InputField and Scrollbar split their values
    // the same way.
    TypeRegistry::RegisterComponent<Toggle>("Toggle")
        .Base<Selectable>()
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("set_isOn", &Toggle::set_isOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    // The range before the value: a value read is kept in the range read.
    TypeRegistry::RegisterComponent<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("fillImage", &Slider::fillImage)
        .Field("handleRect", &Slider::handleRect)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("set_value", &Slider::set_value);
    // text follows the split described for Toggle. Here textComponent is registered before text,
    // and characterLimit and characterValidation after it, so an ordered read applies the text
    // before those two.
    TypeRegistry::RegisterComponent<InputField>("InputField")
        .Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("characterValidation", &InputField::characterValidation)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("set_text", &InputField::set_text)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    // The normalized positions are offered only as setter Methods, with no Property, so they can
    // be called by name but are not listed as values of the component.
    TypeRegistry::RegisterComponent<ScrollArea>("ScrollArea")
        .Field("content", &ScrollArea::content)
        .Field("viewport", &ScrollArea::viewport)
        .Field("horizontal", &ScrollArea::horizontal)
        .Field("vertical", &ScrollArea::vertical)
        .Field("verticalScrollbar", &ScrollArea::verticalScrollbar)
        .Field("verticalScrollbarVisibility", &ScrollArea::verticalScrollbarVisibility)
        .Method("set_horizontalNormalizedPosition", &ScrollArea::set_horizontalNormalizedPosition)
        .Method("set_verticalNormalizedPosition", &ScrollArea::set_verticalNormalizedPosition);
    // Its two properties differ: value is written through SetValueWithoutNotify and has set_value
    // as a separate Method, whereas size is written through set_size itself and has no Method
    // entry.
    TypeRegistry::RegisterComponent<Scrollbar>("Scrollbar")
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify)
        .Property("size", &Scrollbar::size, &Scrollbar::set_size)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("set_value", &Scrollbar::set_value);
}

// Bases run two levels deep here: LayoutGroup, then the shared line layout, then its horizontal
// and vertical forms. A field added at one level belongs in that level's list only.
void RegisterLayoutTypes() {
    TypeRegistry::RegisterComponent<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Method("ArrangeChildren", &LayoutGroup::ArrangeChildren);
    using Line = HorizontalOrVerticalLayoutGroup;
    // The alias only shortens the member pointers; the name given to the registry is the full one.
    TypeRegistry::RegisterComponent<Line>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &Line::spacing)
        .Field("childForceExpandWidth", &Line::childForceExpandWidth)
        .Field("childForceExpandHeight", &Line::childForceExpandHeight)
        .Field("childControlWidth", &Line::childControlWidth)
        .Field("childControlHeight", &Line::childControlHeight);
    // Neither this type nor the vertical one adds entries; they are separate registrations so that
    // each can be named on its own.
    TypeRegistry::RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<Line>();
    TypeRegistry::RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup").Base<Line>();
    // Derives from LayoutGroup directly and not from the line layout, so it registers a spacing
    // member of its own and has none of the child control or expand switches.
    TypeRegistry::RegisterComponent<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace

// Camera and Animator belong to none of the themed helpers and are registered here before them.
void RegisterWidgetTypes() {
    TypeRegistry::RegisterComponent<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
    // Apart from its two fields, the animator is driven through named calls: triggers, flags and
    // Play are Methods because they are actions and not stored values.
    TypeRegistry::RegisterComponent<Animator>("Animator")
        .Field("clips", &Animator::clips)
        .Field("updateMode", &Animator::updateMode)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBool", &Animator::SetBool)
        .Method("Play", &Animator::Play);
    RegisterCanvasTypes();
    RegisterGraphicTypes();
    RegisterControlTypes();
    RegisterLayoutTypes();
}

}  // namespace engine
