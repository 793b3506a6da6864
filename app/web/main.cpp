// The game in a web page: the browser calls a frame on every animation frame.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "app/GameApp.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace {

// Where the page's build puts the shipped content, and where the preferences persist (the
// page's IndexedDB store, mounted over the file system).
constexpr const char* kContent = "/content";
constexpr const char* kDataDir = "/data";

// The run lives as long as the page: the browser's loop outlives main.
struct WebRun {
    std::unique_ptr<app::GameApp> game;
};

WebRun& TheRun() {
    static WebRun run;
    return run;
}

// The store is read back from IndexedDB before the game opens it.
EM_JS(void, zuv_mount_store, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    Module.zuvStoreReady = false;
    FS.syncfs(true, function(error) {
        if (error) console.warn('zuv-game: stored preferences not read: ' + error);
        Module.zuvStoreReady = true;
    });
});

void StartGame() {
    app::GameOptions options;
    options.content = kContent;
    options.dataDir = kDataDir;
    options.window = true;
    options.wallClock = true;
    auto game = std::make_unique<app::GameApp>(options);
    if (!game->Start() || !game->windowed()) {
        std::cerr << "zuv-game: the game did not start\n";
        emscripten_cancel_main_loop();
        return;
    }
    TheRun().game = std::move(game);
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
}

void Frame() {
    WebRun& run = TheRun();
    if (!run.game) {
        if (EM_ASM_INT({ return Module.zuvStoreReady ? 1 : 0; })) StartGame();
        return;
    }
    run.game->Frame();
}

}  // namespace

// What the page's tests read back: the player's car and the coin balance.
extern "C" {

/// "x y z" of the player's car, or empty without one.
EMSCRIPTEN_KEEPALIVE const char* zuv_test_car_position() {
    static std::string text;
    text.clear();
    if (!TheRun().game) return text.c_str();
    const engine::Context::Scope scope(TheRun().game->context());
    if (const auto* car = platform::vehicle::VehicleManager::playerVehicle()) {
        const glm::vec3 at = car->position();
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%.3f %.3f %.3f", at.x, at.y, at.z);
        text = buffer;
    }
    return text.c_str();
}

/// The coin balance, or -1 before the game has started.
EMSCRIPTEN_KEEPALIVE int zuv_test_coins() {
    if (!TheRun().game) return -1;
    const engine::Context::Scope scope(TheRun().game->context());
    return Race::RaceCoinsSystem::GetCoins();
}
}

int main() {
    zuv_mount_store(kDataDir);
    // 0: the browser's own rate (requestAnimationFrame); main returns and the page runs on.
    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}
