#pragma once

#include "engine/EnumTable.hpp"

namespace engine {

/// One of nine places in a rectangle: row (upper, middle, lower) then column.
ENGINE_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight)

}  // namespace engine
