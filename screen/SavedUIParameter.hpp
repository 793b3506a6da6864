#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace CameraScaler {

/// The layout values of a UI rectangle a UI scaler can record (`Botton` and `Top` are recorded
/// only).
ENGINE_ENUM(SavedUIParameter, std::int32_t, PosX = 0, PosY = 1, Height = 2, Width = 3, Botton = 4, Top = 5,
            localScale = 6)

}  // namespace CameraScaler
