#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"

namespace Gameplay {

/// The driving screen's speed read-out: the player's car's speed in whole km/h, followed by the
/// unit in the player's language ("hud_speed_unit"); 0 while there is no player's car.
class Speedometer : public engine::Component {
public:
    engine::Ref<engine::Text> _speedText;

    /// What the read-out shows at `kmh` (its size, rounded to the nearest whole number).
    static std::string Format(float kmh);

    void Update() override;
};

}  // namespace Gameplay
