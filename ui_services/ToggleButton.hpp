#pragma once

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"

namespace ZUV {

/// Base of components that react to the toggle on their object. On creation it listens to
/// the toggle's changes, makes an animator on the object run on unscaled time and, with
/// `center_pivot`, centres the rectangle's pivot in place.
class ToggleButton : public engine::Component {
public:
    /// Found on creation.
    engine::Ref<engine::Toggle> toggle;
    /// Found on creation.
    engine::Ref<engine::UiRect> rectTransform;
    /// Is not recomended to use.
    bool center_pivot = true;

    /// Derived types that override it call this first.
    void Awake() override;
    /// Stops listening to a toggle that may outlive this component.
    void OnDestroy() override;
    /// The reaction to a change of the toggle's state.
    virtual void OnValueChanged(bool val) = 0;
    /// Sets the toggle's state, raising its change event when it changes.
    void SetToggle(bool param);

protected:
    ToggleButton() = default;
};

}  // namespace ZUV
