/*
 * Fills a text card with the name and figures of the car on show in the garage. The card listens
 * to the garage's `OnPlayerChengCar` while enabled; the name comes from the garage's current
 * entry, the figures from the spawned car itself.
 */
#include "gameplay/garage/GarageCarCard.hpp"

#include <cmath>

#include "engine/Text.hpp"
#include "localization/LocalizationManager.hpp"

namespace Gameplay {
namespace {

std::string GarageCardFigure(const char* key, const char* fallback, float value, const std::string& unit) {
    // Rounds to the nearest whole number, halves away from zero: 187.5 with the unit " km/h" reads
    // "Top speed: 188 km/h".
    return ZUV::LocalizationManager::GetString(key, fallback) + ": " + std::to_string(std::lround(value)) + unit;
}

}  // namespace

void GarageCarCard::OnEnable() {
    if (!garage) return;
    garage->OnPlayerChengCar += {this, &GarageCarCard::ShowCar};
    // A car may already be on show when the card is enabled, and its event has then passed.
    Refresh();
}

void GarageCarCard::OnDisable() {
    if (garage) garage->OnPlayerChengCar -= {this, &GarageCarCard::ShowCar};
}

void GarageCarCard::Refresh() {
    if (garage) ShowCar(garage->currentCar.get());
}

void GarageCarCard::ShowCar(platform::vehicle::CarController* car) {
    if (!car || !garage) return;
    const std::string& id = garage->_CurrentVehileContainerData.id;
    if (_name) _name->text = ZUV::LocalizationManager::GetString(kNameKeyPrefix + id, id);
    if (_speed)
        _speed->text = GarageCardFigure("garage_top_speed", "Top speed", car->maxSpeed,
                                        " " + ZUV::LocalizationManager::GetString("garage_kmh", "km/h"));
    if (_handling) _handling->text = GarageCardFigure("garage_steering", "Steering", car->maxSteerAngle, "°");
}

}  // namespace Gameplay
