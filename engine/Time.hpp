#pragma once

#include <cstdint>

namespace engine {

/// Frame timing, read anywhere on the main thread. Scaled values stop at time scale 0;
/// unscaled and real ones do not.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Game time since start-up (scaled).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    /// Real time since start-up, also advancing while the game is paused.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
    static float timeScale();
    static void set_timeScale(float scale);
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float step);
    /// Longest scaled frame time; longer frames are cut to it.
    static float maximumDeltaTime();
    static std::uint64_t frameCount();
    /// True while the physics steps of a frame run.
    static bool inFixedTimeStep();

private:
    friend class World;
    friend class SceneRegistry;
    struct State {
        double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0;
        double levelLoadTime = 0, fixedDelta = 0.02, maximumDelta = 1.0 / 3.0;
        double fixedTime = 0;
        /// Scaled time since the step length was last set, and the physics steps run in it.
        double fixedElapsed = 0;
        std::uint64_t fixedSteps = 0;
        float scale = 1;
        std::uint64_t frame = 0;
        bool inFixed = false;

        /// How many physics steps `fixedElapsed` has room for.
        std::uint64_t FixedStepsDue() const;
    };
    static State& state();
};

}  // namespace engine
