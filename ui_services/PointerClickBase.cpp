/*
 * Finds the neighbouring control once, in Awake, then checks at each click whether it is
 * interactable at that moment.
 */
#include "ui_services/PointerClickBase.hpp"

#include "engine/Selectable.hpp"

namespace ZUV {

void PointerClickBase::Awake() { selectable = GetComponent<engine::Selectable>(); }

void PointerClickBase::OnPointerClick(const engine::PointerEventData& eventData) {
    const engine::Selectable* control = selectable.get();
    if (!control || control->IsInteractable()) Click(eventData);
}

}  // namespace ZUV
