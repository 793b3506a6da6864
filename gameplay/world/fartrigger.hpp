#pragma once

#include "engine/Animator.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Gameplay {

/// A trigger volume that starts an animation when the player arrives: a collider tagged
/// "Player" entering enables `ann`.
class fartrigger : public engine::Component {
public:
    engine::Ref<engine::Animator> ann;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Gameplay
