#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "platform/vehicle/AICarController.hpp"

namespace Gameplay {

/// On a car the vehicle package's AI drives.
class CarAISettings : public engine::Component {
public:
    engine::Ref<platform::vehicle::AICarController> _aiCarController;
    bool _setPositionOnStart = false;

    /// Puts the car 3 units above the first waypoint of its AI controller's loop.
    void SetCarInStartPosition();
    /// Points `_aiCarController` at the AI controller on this object (the editing tool's upkeep).
    void OnValidate();
};

}  // namespace Gameplay
