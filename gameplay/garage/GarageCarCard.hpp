#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "gameplay/garage/CarSelectionState.hpp"

namespace Gameplay {

/// The garage's card of the car on show: its name (the text "garage_car_" + its catalogue id,
/// the id itself without one), its top speed and its steering lock, read from the car spawned
/// from its template.
class GarageCarCard : public engine::Component {
public:
    static constexpr const char* kNameKeyPrefix = "garage_car_";

    engine::Ref<CarSelectionState> garage;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _speed;
    engine::Ref<engine::Text> _handling;

    void OnEnable() override;
    void OnDisable() override;

    /// Fills the card from the garage's entry and car on show.
    void Refresh();
    /// Fills the card from the garage's entry on show and `car`; a card of no car is left as it is.
    void ShowCar(platform::vehicle::CarController* car);
};

}  // namespace Gameplay
