#pragma once

#include "engine/Component.hpp"

namespace Gameplay {

/// Shortens the camera's view on weak phones, on its first frame. A weak device (at most 2
/// processors, under 1200 MB) sees 100 units, a middle one (at most 4, under 2500 MB) 600;
/// on both the "Main Camera" object's camera takes that far clip plane and the "VolumeSteam"
/// object goes off. Other devices keep their view.
class Disable : public engine::Component {
public:
    /// The far clip plane for a device with these facts, or 0 when its view stays as it is.
    static float FarClipFor(int processorCount, int systemMemoryMb);

    void Start() override;
};

}  // namespace Gameplay
