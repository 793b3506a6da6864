/*
 * Moves a single layout value between a UI rectangle and a stored number: the constructor reads
 * it, SetParameterIn writes it, and both switch on the same parameter.
 */
#include "screen/UIParameterValue.hpp"

#include "engine/UiRect.hpp"

namespace CameraScaler {

UIParameterValue::UIParameterValue(const engine::UiRect& rtr, SavedUIParameter param, float c)
    : parameter(param), aspect(c) {
    const engine::Rect r = rtr.rect();
    switch (param) {
        case SavedUIParameter::PosX: value = rtr.localPosition().x; break;
        case SavedUIParameter::PosY: value = rtr.localPosition().y; break;
        case SavedUIParameter::Height: value = r.height; break;
        case SavedUIParameter::Width: value = r.width; break;
        case SavedUIParameter::Botton: value = r.y + r.height; break;
        case SavedUIParameter::Top: value = r.y; break;
        // Scale is kept as one number taken from x. SetParameterIn spreads it over three axes, so
        // only a uniform scale comes back unchanged.
        case SavedUIParameter::localScale: value = rtr.localScale().x; break;
    }
}

void UIParameterValue::SetParameterIn(engine::UiRect& rtr, float v) const {
    // Starting from the current position keeps the coordinates that are not being set.
    glm::vec3 p = rtr.localPosition();
    switch (parameter) {
        case SavedUIParameter::PosX: p.x = v, rtr.set_localPosition(p); break;
        case SavedUIParameter::PosY: p.y = v, rtr.set_localPosition(p); break;
        // sizeDelta covers both axes, so the current width is written along with the new height.
        case SavedUIParameter::Height: rtr.sizeDelta = {rtr.rect().width, v}; break;
        case SavedUIParameter::Width: rtr.sizeDelta = {v, rtr.rect().height}; break;
        case SavedUIParameter::Botton:
        case SavedUIParameter::Top: break;
        case SavedUIParameter::localScale: rtr.set_localScale({v, v, v}); break;
    }
}

}  // namespace CameraScaler
