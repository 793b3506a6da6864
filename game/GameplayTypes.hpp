#pragma once

namespace Game {

/// Registers the gameplay types for content: coins, pick-ups, the car catalogue, the garage and
/// the car shop.
void RegisterGameplayTypes();

}  // namespace Game
