#pragma once

#include <string>
#include <string_view>

#include "engine/Component.hpp"

namespace Game {

/// Where a component's field was authored, for an error line found after loading:
/// "scene file: Path/To/Object: Type.field".
std::string ContentPlace(const engine::Component& component, std::string_view field);

}  // namespace Game
