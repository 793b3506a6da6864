#include "gameplay/race/MoneyPickUp.hpp"

#include "engine/Transform.hpp"

namespace Race {

void MoneyPickUp::OnPickUp() {
    collected_ = true;
    if (!_particleSystem) return;
    _particleSystem->transform().SetParent(nullptr, true);
    _particleSystem->Play();
}

}  // namespace Race
