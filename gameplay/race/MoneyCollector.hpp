#pragma once

#include "engine/Component.hpp"

namespace Race {

/// On the player's car: a money pick-up its colliders meet pays its amount and vanishes.
class MoneyCollector : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Race
