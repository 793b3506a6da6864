#pragma once

namespace Game {

/// Registers the game's own component types for content. Safe to call more than once.
void RegisterGameTypes();

}  // namespace Game
