#pragma once

#include <string>

namespace ZUV {

/// The menu music: a loop on the music group from the first scene on, quieter while the player
/// drives. Class-level; main thread.
class GameMusic {
public:
    static constexpr const char* kStartupHook = "GameMusic.StaticAwake";
    static constexpr const char* kMusicSound = "Menu Music";
    /// The volume of the music while the player drives.
    static constexpr float kDrivingVolume = 0.35f;

    /// Starts the music at each change of the active scene (it joins the loop already playing).
    static void StaticAwake();
    /// The player's car drives (or no longer does).
    static void SetDriving(bool driving);
    /// The sound store holds a sound of that name (a quiet look-up).
    static bool HasSound(const std::string& name);

private:
    struct State;
    static State& state();
    static void Play();
};

}  // namespace ZUV
