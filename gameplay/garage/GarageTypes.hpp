#pragma once

namespace Gameplay {

/// Registers the garage's CarSelectionState and CarAISettings and the record of a car's damage
/// (VehileSavedData).
void RegisterGarageTypes();

}  // namespace Gameplay
