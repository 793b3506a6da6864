#include "platform/PlatformSetup.hpp"

#include "engine/EngineSetup.hpp"
#include "platform/ads/AdMediationTypes.hpp"
#include "platform/java/VibrationPlugin.hpp"
#include "platform/vehicle/VehicleTypes.hpp"

namespace platform {

void RegisterPlatform() {
    engine::RegisterEngine();
    ads::RegisterAdMediationTypes();
    vehicle::RegisterVehicleTypes();
    java::VibrationPlugin::Install();
}

}  // namespace platform
