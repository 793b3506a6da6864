#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV {

/// The audio groups; a value is the index of its group.
ENGINE_ENUM(StreamGroup, std::int32_t, FX = 0, VOICE = 1, MUSIC = 2)

}  // namespace ZUV
