/*
 * Registers the game's content, then holds back the first scene switch.
 */
#include "tests/support/GameFixture.hpp"

#include "game/GameSetup.hpp"

namespace zuv::test {

void GameFixture::Register() {
    Game::RegisterGame();
    HoldFirstSceneSwitch();
}

}  // namespace zuv::test
