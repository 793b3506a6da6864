#pragma once

#include "engine/Delegate.hpp"

namespace ZUV {

/// The framework's core reaching the audio library, which lies above it: the developer menu
/// makes every audio group follow the time scale (or stop following it). Nothing happens when no
/// audio library is wired in. Main thread.
class AudioCoreBridge {
public:
    /// Sets every audio group's time-scale following; a failure on the way is swallowed.
    static void ChangeHandleTimeScaleForAudio(bool handle);
    /// What the audio library does for it (the registration wires it).
    static void set_timeScaleHandler(const engine::Delegate<void(bool)>& handler);
};

}  // namespace ZUV
