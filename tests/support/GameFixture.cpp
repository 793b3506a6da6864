#include "tests/support/GameFixture.hpp"

#include "engine/Startup.hpp"
#include "game/GameSetup.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace zuv::test {

void GameFixture::Register() {
    Game::RegisterGame();
    // The loader's start-up switch to the first scene would replace the scene a test works in.
    if (!switchToFirstSceneAtStartup)
        engine::Startup::Register(engine::StartupStage::AfterSceneLoad, ZUV::SceneManagement::SceneLoaderBase::kStartupHook, [] {});
}

}  // namespace zuv::test
