#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"
#include "engine/FieldCodec.hpp"
#include "engine/RecordCodec.hpp"

namespace RaceMissions {

/// Kind of mission; authored, not consulted by the logic.
ENGINE_ENUM(MissionType, std::int32_t, none = 0, moveTo = 1)
/// Only `canBeStartInCircle` missions are offered by the start circle.
ENGINE_ENUM(MissionStartType, std::int32_t, none = 0, canBeStartInCircle = 1)
/// Only `moveToPoint` steps get the mission's marker as their pointer.
ENGINE_ENUM(MissionStepType, std::int32_t, none = 0, moveToPoint = 1, catScene = 2)

/// A mission's reward.
struct MissionRevardSE {
    std::int32_t coins = 0;
};

/// How a mission ended; the missions always report `score` 0.
struct MissionResultSE {
    MissionResultSE() = default;
    MissionResultSE(bool win, std::int32_t score) : win(win), score(score) {}
    bool win = false;
    std::int32_t score = 0;
};

/// Registers the missions' types content may name: MissionBase, MissionStepBase, MissionManager,
/// the target pointer and timer panel, the reward and result records, and the navigator
/// (MissionNavigator and its route Node).
void RegisterMissionTypes();

}  // namespace RaceMissions

template <>
struct engine::FieldCodec<RaceMissions::MissionRevardSE> : engine::RecordCodec<RaceMissions::MissionRevardSE> {};
