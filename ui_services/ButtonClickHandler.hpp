#pragma once

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"

namespace ZUV {

/// Base of components that react to the button on their object. On creation it listens to
/// the button's clicks, makes an animator on the object run on unscaled time (so the button
/// animates during a pause) and, with `center_pivot`, centres the rectangle's pivot in place.
class ButtonClickHandler : public engine::Component {
public:
    bool center_pivot = true;
    /// Found on creation.
    engine::Ref<engine::Button> button;
    /// Found on creation.
    engine::Ref<engine::UiRect> rectTransform;

    /// Derived types that override it call this first.
    void Awake() override;
    /// Stops listening to a button that may outlive this component.
    void OnDestroy() override;
    /// The reaction to a click of the button.
    virtual void OnButtonClick() = 0;

protected:
    ButtonClickHandler() = default;
};

}  // namespace ZUV
