#pragma once

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Input.hpp"
#include "engine/Object.hpp"

namespace ZUV {

/// Base of components that react to a pointer click on their object. A control on the same
/// object (a button, a toggle) decides whether the click counts: while it is not
/// interactable, clicks are ignored.
class PointerClickBase : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The control on the same object, found on creation, or none.
    engine::Ref<engine::Selectable> selectable;

    /// Finds `selectable`; derived types that override it call this first.
    void Awake() override;
    /// Passes the click to `Click` when there is no control or it is interactable.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    /// The reaction to a click that counts.
    virtual void Click(const engine::PointerEventData& eventData) = 0;

protected:
    PointerClickBase() = default;
};

}  // namespace ZUV
