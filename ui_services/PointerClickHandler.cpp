/*
 * Hands the clicks that the base class lets through to the subscribers of an event.
 */
#include "ui_services/PointerClickHandler.hpp"

namespace ZUV {

PointerClickHandler* PointerClickHandler::OnClick(const ClickEvent::Handler& handler) {
    click += handler;
    return this;
}

void PointerClickHandler::Click(const engine::PointerEventData& eventData) { click.Invoke(eventData); }

}  // namespace ZUV
