#pragma once

namespace Game {

/// Registers every component type content may name and the start-up hooks, in their order.
void RegisterGame();

}  // namespace Game
