#pragma once

#include "audio/StreamGroup.hpp"

namespace ZUV {

/// The game's queries on the audio groups.
class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group);
    /// The music group's mute for a music-like group, else the FX group's.
    static bool IsGroupSettingsMuted(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoloGroup(StreamGroup group);
};

}  // namespace ZUV
