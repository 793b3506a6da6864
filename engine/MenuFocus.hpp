#pragma once

#include "engine/EngineFwd.hpp"

namespace engine {

/// Menu navigation without a pointer: a game controller's d-pad moves a focus between the
/// menu items the player can see and press — objects showing a graphic that is not
/// see-through, with a click handler, no control on them that is not interactable, smaller
/// than the screen, and found by the UI hit test at their centre — and its A button clicks
/// the focused one. The focused widget wears a mark, a
/// child "FocusMark" tinting it, while it has the focus.
class MenuFocus {
public:
    /// The focused widget's object, or null.
    static SceneObject* focused();

private:
    friend class World;
    /// Follows the d-pad and A of this frame: the first press focuses the top-left widget.
    static void Update();
};

}  // namespace engine
