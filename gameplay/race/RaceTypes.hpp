#pragma once

namespace Race {

/// Registers the coins (RaceCoinsSystem's class-level operations, RaceCoinsPanel), the money
/// pick-ups and their collector, the advert call, the checkpoint races (RaceCheckpoint,
/// RaceLoop) and their runs (RaceRecorder, RaceGhost, RaceReplay, RaceReplayCamera).
void RegisterRaceTypes();

}  // namespace Race
