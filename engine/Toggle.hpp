#pragma once

#include "engine/Input.hpp"
#include "engine/PersistentCall.hpp"
#include "engine/Selectable.hpp"

namespace engine {

/// A two-state switch: a click on it, while it accepts input, flips `isOn`.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    /// Told the new state whenever `set_isOn` changes it: authored calls, then listeners.
    CallListOf<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Changes the state and, when it changed, raises `onValueChanged`.
    void set_isOn(bool value);
    /// Changes the state without raising `onValueChanged` (content reading, restoring).
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    bool isOn_ = true;
};

}  // namespace engine
