/*
 * Creates cars from templates and keeps the shared state behind the static calls: the registered
 * player car, the active car and the control mode. That state belongs to the current engine
 * context and is looked up afresh on each use. The two car slots are independent, so registering a
 * player car, by hand or through Spawn, leaves the active car as it was.
 */
#include "platform/vehicle/VehicleManager.hpp"

#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/CarController.hpp"

namespace platform::vehicle {
namespace {

struct ManagerState {
    engine::Ref<CarController> player;
    engine::Ref<CarController> active;
    ControllerMode mode = ControllerMode::Keyboard;
};

ManagerState& CurrentVehicleManager() { return engine::Context::Of<ManagerState>(); }

}  // namespace

CarController* VehicleManager::Spawn(const engine::ObjectTemplate& carTemplate, glm::vec3 position, glm::quat rotation,
                                     bool isPlayer, bool canControl, bool engineRunning) {
    engine::SceneObject* object = carTemplate.Instantiate();
    // A failed instantiation gives null without a message from here; the error below covers just
    // the missing controller.
    if (!object) return nullptr;
    auto* car = object->GetComponent<CarController>();
    if (!car) {
        engine::Log::Error("Vehicle template " + carTemplate.name() + " has no CarController");
        // The instance already exists, so it has to be destroyed before giving up, or an object
        // that is no car would stay behind.
        engine::SceneObject::Destroy(object);
        return nullptr;
    }
    // Place and control flag come before the engine start and the registration, so a car found
    // through playerVehicle() is already set up.
    object->transform().set_position(position);
    object->transform().set_rotation(rotation);
    car->canControl = canControl;
    if (engineRunning) car->StartEngine();
    // Replaces an earlier player car; spawning with `isPlayer` false leaves that registration
    // alone.
    if (isPlayer) RegisterPlayerVehicle(car);
    return car;
}

void VehicleManager::RegisterPlayerVehicle(CarController* car) { CurrentVehicleManager().player = car; }
void VehicleManager::DeRegisterPlayerVehicle() { CurrentVehicleManager().player = nullptr; }
CarController* VehicleManager::playerVehicle() { return CurrentVehicleManager().player.get(); }

CarController* VehicleManager::activePlayerVehicle() { return CurrentVehicleManager().active.get(); }
void VehicleManager::set_activePlayerVehicle(CarController* car) { CurrentVehicleManager().active = car; }

void VehicleManager::StartEngine(CarController* car) {
    if (car) car->StartEngine();
}

void VehicleManager::KillEngine(CarController* car) {
    if (car) car->KillEngine();
}

void VehicleManager::SetCanControl(CarController* car, bool canControl) {
    if (car) car->canControl = canControl;
}

void VehicleManager::SetMobileController(ControllerMode mode) { CurrentVehicleManager().mode = mode; }
ControllerMode VehicleManager::controllerMode() { return CurrentVehicleManager().mode; }

}  // namespace platform::vehicle
