#pragma once

namespace Gameplay {

/// Registers the car catalogue's records (VehicleCatalog, VehileContainerData) and the car
/// shop's ButtonInCarShop.
void RegisterCarShopTypes();

}  // namespace Gameplay
