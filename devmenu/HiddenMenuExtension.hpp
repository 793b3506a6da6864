#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV::Utility {

/// Where a developer-menu entry attaches: the information text, a tool line, a full line, a
/// block below the lines, or the menu's closing.
ENGINE_ENUM(HiddenMenuExtension, std::int32_t, BuildInfo = 0, Utility = 1, GUILine = 2, GUIBlock = 3, OnClosed = 4)

}  // namespace ZUV::Utility
