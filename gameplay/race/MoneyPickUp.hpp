#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ParticleEffect.hpp"

namespace Race {

/// A collectible money object in the city; its collider sits on the same object.
class MoneyPickUp : public engine::Component {
public:
    int amount = 0;
    engine::Ref<engine::ParticleEffect> _particleSystem;

    /// Sets the effect free at its world position and plays it, so that it outlives the pick-up.
    void OnPickUp();
    /// Paid out already: its object goes at the end of the frame, and is not paid twice.
    bool collected() const { return collected_; }

private:
    bool collected_ = false;
};

}  // namespace Race
