#pragma once

namespace Race {

/// Registers the coins (RaceCoinsSystem's class-level operations, RaceCoinsPanel), the money
/// pick-ups and their collector, the advert call and the checkpoint races (RaceCheckpoint,
/// RaceLoop).
void RegisterRaceTypes();

}  // namespace Race
