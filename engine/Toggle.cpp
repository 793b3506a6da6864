/*
 * Flips a switch on accepted clicks, storing the new state before callbacks hear it.
 */
#include "engine/Toggle.hpp"

namespace engine {

void Toggle::set_isOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (AcceptsClick()) set_isOn(!isOn_);
}

}  // namespace engine
