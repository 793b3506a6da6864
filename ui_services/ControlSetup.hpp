#pragma once

#include "engine/EngineFwd.hpp"

namespace ZUV {

/// The creation steps shared by the button and toggle bases.
class ControlSetup {
public:
    /// Makes an animator on the control's object run on unscaled time (so it animates during a
    /// pause) and, with `center_pivot`, centres the rectangle's pivot without moving it.
    /// Answers the object's rectangle, or null for an object without one.
    static engine::UiRect* Prepare(engine::Component& control, bool center_pivot);
};

}  // namespace ZUV
