/*
 * Passes a click on to `onClick` only while AcceptsClick() allows it.
 */
#include "engine/Button.hpp"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsClick()) onClick.Invoke();
}

}  // namespace engine
