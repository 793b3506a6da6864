#pragma once

#include "engine/ColorBlock.hpp"
#include "engine/Component.hpp"
#include "engine/Graphic.hpp"
#include "engine/Object.hpp"

namespace engine {

/// Base of the widgets a player operates (buttons, toggles, input fields).
class Selectable : public Component {
public:
    /// The widget takes input; opacity groups above may still block it.
    bool interactable = true;
    /// The graphic that shows the widget's state.
    Ref<Graphic> targetGraphic;
    /// The tints of `targetGraphic`, set by whoever shows the widget's state.
    ColorBlock colors;

    /// `interactable`, and no enabled opacity group on this object or above forbids input
    /// (a group that ignores parent groups ends the search).
    bool IsInteractable() const;

protected:
    Selectable() = default;
    /// Active and enabled, and interactable: a click may operate the widget.
    bool AcceptsClick() const { return isActiveAndEnabled() && IsInteractable(); }
};

}  // namespace engine
