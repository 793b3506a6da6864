#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV {

/// How a scene change fades: `Default` takes the settings' method, `None` fades in no time.
ENGINE_ENUM(TransitionMethod, std::int32_t, Default = 0, Tween = 1, None = 2)

}  // namespace ZUV
