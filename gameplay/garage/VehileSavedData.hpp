#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/vehicle/CollisionHistory.hpp"

namespace Gameplay {

/// A car's stored damage record: the hits it took.
struct VehileSavedData {
    std::vector<platform::vehicle::CollisionHistory> collisionHistories;

    /// The record in `text` (the engine's JSON form), or none when it is not one.
    static std::optional<VehileSavedData> Parse(const std::string& text);
};

}  // namespace Gameplay
