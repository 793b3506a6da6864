#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/EngineFwd.hpp"
#include "platform/PlatformFwd.hpp"
#include "platform/vehicle/VehicleInput.hpp"

namespace platform::vehicle {

/// The package's scene manager: spawns cars, knows the player's car and the control mode.
/// Cars are held by weak reference (a destroyed car reads as none). Main thread only.
class VehicleManager {
public:
    /// A new car from `carTemplate` at the given place; null (and an error logged) when the
    /// template carries no CarController. `isPlayer` registers it as the player's car.
    static CarController* Spawn(const engine::ObjectTemplate& carTemplate, glm::vec3 position, glm::quat rotation,
                                bool isPlayer, bool canControl, bool engineRunning);

    /// The car the player's input, the follow camera and the dashboard use.
    static void RegisterPlayerVehicle(CarController* car);
    static void DeRegisterPlayerVehicle();
    static CarController* playerVehicle();

    /// The car the scene is about (in the garage: the one on show), set directly.
    static CarController* activePlayerVehicle();
    static void set_activePlayerVehicle(CarController* car);

    static void StartEngine(CarController* car);
    static void KillEngine(CarController* car);
    static void SetCanControl(CarController* car, bool canControl);

    static void SetMobileController(ControllerMode mode);
    static ControllerMode controllerMode();
};

}  // namespace platform::vehicle
