#pragma once

#include <string>

#include "engine/Delegate.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::SceneManagement {

/// The scene loader's events: the screen covered, the load progress, a named simulated screen
/// left. Callers use SceneLoaderBase; class-level, main thread only.
class SceneTransitionEvents {
public:
    using ProgressHandler = SceneLoaderBase::ProgressHandler;
    using ScreenHandler = SceneLoaderBase::ScreenHandler;

    static void add_OnScreenObscured(const engine::Action& handler);
    static void remove_OnScreenObscured(const engine::Action& handler);
    static void ScreenObscured();

    static void add_OnLoadProgressChange(const ProgressHandler& handler);
    static void remove_OnLoadProgressChange(const ProgressHandler& handler);
    /// A throwing handler ends that report.
    static void ChangeLoadProgress(float percent);

    static void add_OnSimulatedScreen(const ScreenHandler& handler);
    static void remove_OnSimulatedScreen(const ScreenHandler& handler);
    static void SimulatedScreenShown(const std::string& screen);
};

}  // namespace ZUV::SceneManagement
