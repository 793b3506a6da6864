#pragma once

#include <memory>

namespace engine {
class SoundClip;
}

namespace Game {

/// The gameplay's effects, each named after its clip in "Sounds/NonLanguage/", started once in
/// the FX group at the moment it belongs to.
class GameSounds {
public:
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kPurchase = "Purchase";
    static constexpr const char* kCheckpoint = "Checkpoint";
    static constexpr const char* kRaceWon = "Race Won";
    static constexpr const char* kRaceFailed = "Race Failed";
    static constexpr const char* kMissionStart = "Mission Start";
    static constexpr const char* kMissionStep = "Mission Step";
    static constexpr const char* kMissionComplete = "Mission Complete";
    static constexpr const char* kMissionFailed = "Mission Failed";

    /// Starts the sound named `name` once in the FX group.
    static void Play(const char* name);
    /// Starts `clip` once in the FX group; none plays nothing.
    static void Play(const std::shared_ptr<engine::SoundClip>& clip);
};

}  // namespace Game
