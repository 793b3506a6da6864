#pragma once

namespace Game {

/// Registers the game's own component types for content.
void RegisterGameTypes();

}  // namespace Game
