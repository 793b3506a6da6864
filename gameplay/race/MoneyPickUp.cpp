/*
 * Marks a pick-up as collected and plays its feedback.
 */
#include "gameplay/race/MoneyPickUp.hpp"

#include "engine/Transform.hpp"
#include "gameplay/GameSounds.hpp"

namespace Race {

void MoneyPickUp::OnPickUp() {
    collected_ = true;
    Game::GameSounds::Play(Game::GameSounds::kCoin);
    // Flag and sound come first, so a pick-up without an effect still gets both.
    if (!_particleSystem) return;
    _particleSystem->transform().SetParent(nullptr, true);
    _particleSystem->Play();
}

}  // namespace Race
