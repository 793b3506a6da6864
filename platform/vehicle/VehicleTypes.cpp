/*
 * Describes the vehicle package to the engine's type registry, so that content can refer to its
 * types, fields and methods by text name. Each chain ties a name to a member pointer, and the
 * numbers that follow some members are their lower and upper limits. Records are plain values such
 * as one wheel's settings, while components are attached to scene objects. The strings are what
 * content is matched against: a C++ member can be renamed freely, but changing its string cuts off
 * content that uses the old name.
 */
#include "platform/vehicle/VehicleTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "platform/vehicle/AICarController.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/CarRescue.hpp"
#include "platform/vehicle/OrbitCamera.hpp"
#include "platform/vehicle/TouchControlButton.hpp"
#include "platform/vehicle/TouchControlsSlider.hpp"
#include "platform/vehicle/VehicleCamera.hpp"
#include "platform/vehicle/VehicleDamage.hpp"
#include "platform/vehicle/WaypointContainer.hpp"

namespace platform::vehicle {

using engine::TypeRegistry;

void RegisterVehicleTypes() {
    // The lower limit on `radius` stays above zero, so a wheel always has a size; the default of
    // 0.35 lies well inside 0.01 to 10. `visual` has no limits and may be none.
    TypeRegistry::RegisterRecord<WheelSettings>("WheelSettings")
        .Field("position", &WheelSettings::position, -100.f, 100.f)
        .Field("radius", &WheelSettings::radius, 0.01f, 10.f)
        .Field("steers", &WheelSettings::steers)
        .Field("drives", &WheelSettings::drives)
        .Field("visual", &WheelSettings::visual);
    // These fields carry no limits, so code that reads a record must not count on the values
    // having been narrowed.
    TypeRegistry::RegisterRecord<CollisionHistory>("CollisionHistory")
        .Field("impulse", &CollisionHistory::impulse)
        .Field("contactPoints", &CollisionHistory::contactPoints)
        .Field("carPosition", &CollisionHistory::carPosition)
        .Field("carRotation", &CollisionHistory::carRotation);
    // `suspensionRestLength` and `suspensionStiffness` must stay above zero, whereas damping,
    // slip, forces, steering angle and speed may be exactly 0, which code using them has to
    // handle. StartEngine and KillEngine are the same methods VehicleManager calls.
    TypeRegistry::RegisterComponent<CarController>("CarController")
        .Field("wheels", &CarController::wheels, 1, 16)
        .Field("suspensionRestLength", &CarController::suspensionRestLength, 0.01f, 10.f)
        .Field("suspensionStiffness", &CarController::suspensionStiffness, 1.f, 1000.f)
        .Field("suspensionDamping", &CarController::suspensionDamping, 0.f, 1000.f)
        .Field("frictionSlip", &CarController::frictionSlip, 0.f, 100.f)
        .Field("engineForce", &CarController::engineForce, 0.f, 1e6f)
        .Field("brakeForce", &CarController::brakeForce, 0.f, 1e6f)
        .Field("coastDeceleration", &CarController::coastDeceleration, 0.f, 100.f)
        .Field("maxSteerAngle", &CarController::maxSteerAngle, 0.f, 80.f)
        .Field("maxSpeed", &CarController::maxSpeed, 0.f, 1000.f)
        .Field("canControl", &CarController::canControl)
        .Method("StartEngine", &CarController::StartEngine)
        .Method("KillEngine", &CarController::KillEngine);
    // `killHeight` is allowed below zero, down to -10000, for scenes that reach under the origin.
    // `onPlayerCarRescued` is registered as a field, so content can fill it in, while
    // RescuePlayerCar is exposed as a method.
    TypeRegistry::RegisterComponent<CarRescue>("CarRescue")
        .Field("killHeight", &CarRescue::killHeight, -1e4f, 1e4f)
        .Field("roofSeconds", &CarRescue::roofSeconds, 0.f, 3600.f)
        .Field("onPlayerCarRescued", &CarRescue::onPlayerCarRescued)
        .Method("RescuePlayerCar", &CarRescue::RescuePlayerCar);
    TypeRegistry::RegisterComponent<VehicleCamera>("VehicleCamera")
        .Field("distance", &VehicleCamera::distance)
        .Field("height", &VehicleCamera::height)
        .Field("followSharpness", &VehicleCamera::followSharpness);
    TypeRegistry::RegisterComponent<OrbitCamera>("OrbitCamera")
        .Field("distance", &OrbitCamera::distance)
        .Field("height", &OrbitCamera::height)
        .Field("degreesPerSecond", &OrbitCamera::degreesPerSecond)
        .Field("angle", &OrbitCamera::angle);
    // The four limited numbers start at 0, so negative thresholds, radii and depths are out of
    // range, but zero is permitted.
    TypeRegistry::RegisterComponent<VehicleDamage>("VehicleDamage")
        .Field("minimumImpulse", &VehicleDamage::minimumImpulse, 0.f, 1e7f)
        .Field("deformRadius", &VehicleDamage::deformRadius, 0.f, 100.f)
        .Field("maxDeform", &VehicleDamage::maxDeform, 0.f, 10.f)
        .Field("deformPerImpulse", &VehicleDamage::deformPerImpulse, 0.f, 1.f)
        .Field("meshes", &VehicleDamage::meshes)
        .Field("repairNow", &VehicleDamage::repairNow)
        .Method("UpdateRepair", &VehicleDamage::UpdateRepair);
    // An empty list has a meaning here: WaypointContainer::points() then takes the object's
    // children instead.
    TypeRegistry::RegisterComponent<WaypointContainer>("WaypointContainer")
        .Field("waypoints", &WaypointContainer::waypoints);
    // Each limit applies to its own field; nothing here relates `reachDistance` to
    // `followDistance` or `targetSpeed` to the car's `maxSpeed`.
    TypeRegistry::RegisterComponent<AICarController>("AICarController")
        .Field("waypointContainer", &AICarController::waypointContainer)
        .Field("targetSpeed", &AICarController::targetSpeed, 0.f, 1000.f)
        .Field("reachDistance", &AICarController::reachDistance, 0.f, 1000.f)
        .Field("followDistance", &AICarController::followDistance, 0.f, 1000.f);
    TypeRegistry::RegisterComponent<TouchControlButton>("TouchControlButton")
        .Field("control", &TouchControlButton::control);
    TypeRegistry::RegisterComponent<TouchControlsSlider>("TouchControlsSlider")
        .Field("setting", &TouchControlsSlider::setting)
        .Method("OnValueChanged", &TouchControlsSlider::OnValueChanged);
}

}  // namespace platform::vehicle
