#pragma once

#include <array>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"
#include "gameplay/race/RaceRun.hpp"

namespace Race {

class RaceRecorder;

/// The last run shown again from the win or fail panel: the game stands still (time scale 0)
/// while the player's car, its controller off (so that its wheels ride with it), is put at the
/// recorded pose of each step, a step every fixed step of
/// real time times the speed; pause, one step at a time and ×0.25, ×1, ×4. Leaving puts the
/// car back, the time scale and the panel that was open.
/// Keys: P pause, N one step, 1 2 3 the speeds.
class RaceReplay : public engine::Component {
public:
    static constexpr std::array<float, 3> kSpeeds{0.25f, 1, 4};

    engine::Ref<RaceRecorder> recorder;
    /// The replay's controls, shown while it plays.
    engine::Ref<engine::SceneObject> controls;
    /// Writes the speed and the step ("×1  120 / 480").
    engine::Ref<engine::Text> status;

    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    float speed() const { return speed_; }
    /// The step shown.
    int step() const { return step_; }
    /// The run being shown.
    const RaceRun& run() const { return run_; }

    /// Starts the replay of the recorder's run, from its first step.
    void Play();
    void Leave();
    void TogglePause();
    /// One step on, paused.
    void StepFrame();
    /// One of `kSpeeds`; another value is ignored.
    void SetSpeed(float speed);

    void Update() override;
    void OnDisable() override;

private:
    void ReadKeys();
    void Show(int step);

    RaceRun run_;
    bool playing_ = false, paused_ = false;
    float speed_ = 1;
    int step_ = 0;
    double due_ = 0;  ///< real seconds gathered towards the next step
    float timeScale_ = 1;
    std::array<bool, 3> panels_{};  ///< the block, win and fail panels' states before
    RacePose carPose_;
    bool carEnabled_ = true;
};

}  // namespace Race
