#include "game/GameSetup.hpp"

#include "engine/EngineTypes.hpp"

namespace Game {

void RegisterGame() { engine::RegisterEngineTypes(); }

}  // namespace Game
