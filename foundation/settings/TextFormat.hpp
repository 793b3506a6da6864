#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV {

/// How the localization text tables are stored (`none`: the product has no text tables).
ENGINE_ENUM(TextFormat, std::uint8_t, none = 0, JsonSingleRoot = 1, XmlSingleRoot = 2, Obsolete = 3,
            JsonSeveralRoot = 4, XmlSeveralRoot = 5)

}  // namespace ZUV
