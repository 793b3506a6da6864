#pragma once

// Names of the platform's types, for headers that only point at them.

namespace platform::vehicle {
class CarController;
class CarRescue;
class RaycastCar;
class OrbitCamera;
class WaypointContainer;
}  // namespace platform::vehicle

namespace platform::ads {
class MediationManager;
class AdView;
class ManagerBuilder;
}  // namespace platform::ads
