#pragma once

#include <string>
#include <utility>

#include "engine/ClassState.hpp"
#include "engine/Delegate.hpp"

namespace ZUV::SceneManagement {

/// Calls from scene changes into analytics, which sits above the scene flow (screen log, game
/// mode). Each seam is none until its subsystem fills it at start-up; a none seam does nothing.
/// Main thread only.
class SceneFlowSeams {
public:
    struct Seams {
        /// AnalyticsManager.Log(LogScreen, screen).
        engine::Delegate<void(const std::string& screen)> logScreen;
        /// AnalyticsManager.game_mode ← 0.
        engine::Action resetGameMode;
    };

    /// The seams, for the subsystems (and tests) that fill them.
    static Seams& seams() { return engine::ClassState::Of<Seams>(); }

    static void LogScreen(const std::string& screen) { Call(seams().logScreen, screen); }
    static void ResetGameMode() { Call(seams().resetGameMode); }

private:
    template <typename F, typename... A>
    static void Call(const F& seam, A&&... args) {
        if (seam) seam(std::forward<A>(args)...);
    }
};

}  // namespace ZUV::SceneManagement
