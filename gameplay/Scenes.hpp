#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FieldCodec.hpp"

namespace Game {

// The scenes the game's code names, with their numbers (there is no level3). The scene table of
// content/scenes.json gives every scene its value; it may add scenes but not renumber these.
// clang-format off
#define GAME_CODE_SCENES(SCENE)                                                                        \
    SCENE(None, 0) SCENE(MainMenu, 1) SCENE(RateMeScene, 2) SCENE(NewAdsDemo, 4) SCENE(MenuScene, 5)   \
    SCENE(load1, 6) SCENE(load2, 7) SCENE(load3, 8) SCENE(load4, 9) SCENE(load5, 10) SCENE(load6, 11) \
    SCENE(load7, 12) SCENE(load8, 13) SCENE(load9, 14) SCENE(DesertDemo_1, 15) SCENE(level1, 16)      \
    SCENE(level2, 17) SCENE(level4, 18) SCENE(level5, 19) SCENE(level6, 20) SCENE(level7, 21)         \
    SCENE(level8, 22) SCENE(City, 23) SCENE(CityTraffic, 40)
// clang-format on

/// A game scene by number; a value's name is its scene's name. Any number the scene table lists
/// is a value, also one the code does not name.
enum class Scenes : std::int32_t {
#define GAME_SCENE_CONSTANT_(name, number) name = number,
    GAME_CODE_SCENES(GAME_SCENE_CONSTANT_)
#undef GAME_SCENE_CONSTANT_
};

/// The name the scene table gives `scene`, or its number when the table lists none.
std::string SceneName(Scenes scene);
/// The value the scene table gives the scene `name` (optionally ignoring letter case), or none.
std::optional<Scenes> FindScene(std::string_view name, bool ignoreCase = false);

}  // namespace Game

/// Scene fields are written by name and read from a name or a number the scene table lists.
template <>
struct engine::FieldCodec<Game::Scenes> {
    static nlohmann::json Write(Game::Scenes scene);
    static void Read(Game::Scenes& scene, const nlohmann::json& json, ReadContext*);
};
