#include "platform/vehicle/VehicleTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "platform/vehicle/AICarController.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/OrbitCamera.hpp"
#include "platform/vehicle/TouchControlButton.hpp"
#include "platform/vehicle/VehicleCamera.hpp"
#include "platform/vehicle/VehicleDamage.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace platform::vehicle {

using engine::TypeRegistry;

void RegisterVehicleTypes() {
    TypeRegistry::RegisterRecord<WheelSettings>("WheelSettings")
        .Field("position", &WheelSettings::position)
        .Field("radius", &WheelSettings::radius)
        .Field("steers", &WheelSettings::steers)
        .Field("drives", &WheelSettings::drives)
        .Field("visual", &WheelSettings::visual);
    TypeRegistry::RegisterRecord<CollisionHistory>("CollisionHistory")
        .Field("impulse", &CollisionHistory::impulse)
        .Field("contactPoints", &CollisionHistory::contactPoints)
        .Field("carPosition", &CollisionHistory::carPosition)
        .Field("carRotation", &CollisionHistory::carRotation);
    TypeRegistry::RegisterComponent<CarController>("CarController")
        .Field("wheels", &CarController::wheels)
        .Field("suspensionRestLength", &CarController::suspensionRestLength)
        .Field("suspensionStiffness", &CarController::suspensionStiffness)
        .Field("suspensionDamping", &CarController::suspensionDamping)
        .Field("frictionSlip", &CarController::frictionSlip)
        .Field("engineForce", &CarController::engineForce)
        .Field("brakeForce", &CarController::brakeForce)
        .Field("coastDeceleration", &CarController::coastDeceleration)
        .Field("maxSteerAngle", &CarController::maxSteerAngle)
        .Field("maxSpeed", &CarController::maxSpeed)
        .Field("canControl", &CarController::canControl)
        .Method("StartEngine", &CarController::StartEngine)
        .Method("KillEngine", &CarController::KillEngine);
    TypeRegistry::RegisterComponent<VehicleCamera>("VehicleCamera")
        .Field("distance", &VehicleCamera::distance)
        .Field("height", &VehicleCamera::height)
        .Field("followSharpness", &VehicleCamera::followSharpness);
    TypeRegistry::RegisterComponent<OrbitCamera>("OrbitCamera")
        .Field("distance", &OrbitCamera::distance)
        .Field("height", &OrbitCamera::height)
        .Field("degreesPerSecond", &OrbitCamera::degreesPerSecond)
        .Field("angle", &OrbitCamera::angle);
    TypeRegistry::RegisterComponent<VehicleDamage>("VehicleDamage")
        .Field("minimumImpulse", &VehicleDamage::minimumImpulse)
        .Field("deformRadius", &VehicleDamage::deformRadius)
        .Field("maxDeform", &VehicleDamage::maxDeform)
        .Field("deformPerImpulse", &VehicleDamage::deformPerImpulse)
        .Field("meshes", &VehicleDamage::meshes)
        .Field("repairNow", &VehicleDamage::repairNow)
        .Method("UpdateRepair", &VehicleDamage::UpdateRepair);
    TypeRegistry::RegisterComponent<WaypointContainer>("WaypointContainer")
        .Field("waypoints", &WaypointContainer::waypoints);
    TypeRegistry::RegisterComponent<AICarController>("AICarController")
        .Field("waypointContainer", &AICarController::waypointContainer)
        .Field("targetSpeed", &AICarController::targetSpeed)
        .Field("reachDistance", &AICarController::reachDistance);
    TypeRegistry::RegisterComponent<TouchControlButton>("TouchControlButton")
        .Field("control", &TouchControlButton::control);
}

}  // namespace platform::vehicle
