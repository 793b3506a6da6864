#pragma once

namespace Game {

/// Marks the game's offers for automatic creation, in their fixed order. Safe to call more than once.
void RegisterGameSceneOffers();

}  // namespace Game
