/*
 * Sets up the platform layer in one call. The engine's types are registered first, then the advert
 * and vehicle types, and last the four Java-side services: system, review, update and vibration.
 */
#include "platform/PlatformSetup.hpp"

#include "engine/EngineSetup.hpp"
#include "platform/ads/AdMediationTypes.hpp"
#include "platform/java/AndroidSystem.hpp"
#include "platform/java/ReviewPlugin.hpp"
#include "platform/java/UpdatePlugin.hpp"
#include "platform/java/VibrationPlugin.hpp"
#include "platform/vehicle/VehicleTypes.hpp"

namespace platform {

void RegisterPlatform() {
    engine::RegisterEngine();
    ads::RegisterAdMediationTypes();
    vehicle::RegisterVehicleTypes();
    java::AndroidSystem::Install();
    java::ReviewPlugin::Install();
    java::UpdatePlugin::Install();
    java::VibrationPlugin::Install();
}

}  // namespace platform
