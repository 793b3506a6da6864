#pragma once

#include "engine/Component.hpp"

namespace engine {

/// The ears of the scene, on the camera: the positional sources are heard from here (from the
/// main camera while no listener is enabled).
/// Class-level: the master volume and the global pause of every source.
class AudioListener : public Component {
public:
    static float volume();
    static void set_volume(float volume);
    static bool pause();
    /// Holds every source that does not ignore the listener's pause, or releases them.
    static void set_pause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
