#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/FieldCodec.hpp"
#include "foundation/settings/SettingsTypes.hpp"
#include "platform/vehicle/CollisionHistory.hpp"

template <>
struct engine::FieldCodec<platform::vehicle::CollisionHistory> : ZUV::RecordCodec<platform::vehicle::CollisionHistory> {
};

namespace Gameplay {

/// A car's stored damage record: the hits it took.
struct VehileSavedData {
    std::vector<platform::vehicle::CollisionHistory> collisionHistories;

    /// The record in `text` (the engine's JSON form), or none when it is not one.
    static std::optional<VehileSavedData> Parse(const std::string& text);
};

}  // namespace Gameplay
