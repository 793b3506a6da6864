#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/race/RaceRun.hpp"

namespace Race {

/// Each race's best run in the preferences store ("RaceBestRun_<race>"), for its ghost. The store
/// keeps a few races' runs, each of bounded size; storing one more drops the oldest. A stored run
/// is checked when read: a damaged one, or one of another game version or car, is dropped with
/// one warning and never used.
class RaceRunStore {
public:
    static constexpr const char* kKeyPrefix = "RaceBestRun_";
    /// The races with a stored run, oldest first, one a line.
    static constexpr const char* kIndexKey = "RaceBestRuns";
    static constexpr int kMaxRaces = 8;
    /// Steps between two stored poses (0.1 s); the ghost blends between them.
    static constexpr int kPoseStride = 5;
    /// Largest text stored for one race.
    static constexpr std::size_t kMaxTextSize = 64 * 1024;

    /// The race's stored run when it was driven with `carId` on this game version.
    static std::optional<RaceRun> Load(const std::string& race, const std::string& carId);
    /// Stores `run` as the race's best, thinned to `kPoseStride`; false (with a warning) when
    /// it is too long to keep.
    static bool Save(const std::string& race, const RaceRun& run);
    /// The races with a stored run, oldest first.
    static std::vector<std::string> Races();

private:
    static void Drop(const std::string& race);
    static void SetRaces(const std::vector<std::string>& races);
};

}  // namespace Race
