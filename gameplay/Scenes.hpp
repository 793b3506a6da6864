#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace Game {

/// The game's scenes; a value's name is the scene's name. There is no `level3`.
ENGINE_ENUM(Scenes, std::int32_t, None = 0, MainMenu = 1, RateMeScene = 2, NewAdsDemo = 4, MenuScene = 5, load1 = 6,
            load2 = 7, load3 = 8, load4 = 9, load5 = 10, load6 = 11, load7 = 12, load8 = 13, load9 = 14,
            DesertDemo_1 = 15, level1 = 16, level2 = 17, level4 = 18, level5 = 19, level6 = 20, level7 = 21,
            level8 = 22, City = 23)

}  // namespace Game
