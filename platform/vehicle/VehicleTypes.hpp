#pragma once

namespace platform::vehicle {

/// Registers the package's component and record types content may name (CarController,
/// VehicleCamera, OrbitCamera, VehicleDamage, WaypointContainer, AICarController,
/// TouchControlButton, CollisionHistory, WheelSettings).
void RegisterVehicleTypes();

}  // namespace platform::vehicle
