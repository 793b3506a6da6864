/*
 * Runs the whole game in a window for a test, frame by frame or until a condition holds, and
 * deletes its data afterwards.
 */
#include "tests/render/WindowedGame.hpp"

#include <filesystem>
#include <random>

#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace zuv::test {

namespace fs = std::filesystem;

void WindowedGame::SetUp() {
    options.content = app::GameApp::FindContent("/proc/self/exe").value_or("");
    // The random suffix keeps runs at the same time apart.
    options.dataDir = fs::temp_directory_path() / ("zuv-window-" + std::to_string(std::random_device{}()));
    options.window = true;
    game = std::make_unique<app::GameApp>(options);
    ASSERT_TRUE(game->Start());
    ASSERT_TRUE(game->windowed()) << "no window could be opened";
}

void WindowedGame::TearDown() {
    // The game goes first, so that it no longer uses the folder being deleted.
    game.reset();
    fs::remove_all(options.dataDir);
}

bool WindowedGame::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i, game->Frame())
        if (done()) return true;
    // Checks once more, since the loop ends on a frame that no check has followed; with a limit of
    // 0 this is the only check.
    return done();
}

void WindowedGame::Frames(int count) {
    for (int i = 0; i < count; ++i) game->Frame();
}

bool WindowedGame::SceneUp(const std::string& scene) {
    return FramesUntil([&] {
        return engine::SceneManager::GetActiveScene().name() == scene &&
               !ZUV::SceneManagement::SceneLoaderBase::IsLoadingLevel() && !engine::SceneObject::Find("FadeScreen");
    });
}

Picture WindowedGame::Shot(const std::string& name) {
    const fs::path file = options.dataDir / name;
    EXPECT_TRUE(game->Screenshot(file));
    return Picture::Read(file);
}

}  // namespace zuv::test
