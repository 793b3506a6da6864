#include "gameplay/world/Speedometer.hpp"

#include <cmath>
#include <utility>

#include "localization/LocalizationManager.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace Gameplay {

std::string Speedometer::Format(float kmh) {
    const long rounded = std::lround(std::abs(kmh));
    return std::to_string(rounded) + " " + ZUV::LocalizationManager::GetString("hud_speed_unit");
}

// The player's car may change (the garage's next car) or go (back in the garage): asked each frame.
void Speedometer::Update() {
    if (!_speedText) return;
    const platform::vehicle::CarController* car = platform::vehicle::VehicleManager::playerVehicle();
    std::string shown = Format(car ? car->speed() : 0);
    if (_speedText->text != shown) _speedText->text = std::move(shown);
}

}  // namespace Gameplay
