#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV {

/// How a scene change covers the screen: an alpha fade (`Standard`) or a growing fill image
/// (every other value).
ENGINE_ENUM(FadeType, std::int32_t, Standard = 0, FillAmount = 1, Animation = 2)

}  // namespace ZUV
