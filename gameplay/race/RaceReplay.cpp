/*
 * Shows a copy of the recorded run by moving the player's own car while the game's clock is
 * stopped. Play saves the car's pose, its controller's state, the panels and the time scale before
 * changing them, and Leave restores them, also when the component is disabled. In between, Update
 * turns real time into steps, and every change of step, speed or pause goes through Show, which
 * places the car and writes the status.
 */
#include "gameplay/race/RaceReplay.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "gameplay/race/RaceLoop.hpp"
#include "gameplay/race/RaceRecorder.hpp"
#include "platform/vehicle/CarController.hpp"

namespace Race {
namespace {

std::array<engine::SceneObject*, 3> RaceReplayPanels(const RaceRecorder& recorder) {
    const RaceLoop* race = recorder.race.get();
    if (!race) return {};
    return {race->_endGameBlockPanel.get(), race->_winPanel.get(), race->_failPanel.get()};
}

}  // namespace

void RaceReplay::Play() {
    // A second Play while one is running would save the frozen state as the one to restore.
    if (playing_ || !recorder || recorder->run().steps() == 0 || !recorder->PlayerCar()) return;
    run_ = recorder->run();
    platform::vehicle::CarController* car = recorder->PlayerCar();
    carPose_ = {car->transform().position(), car->transform().rotation()};
    carEnabled_ = car->enabled();
    car->set_enabled(false);
    const auto panels = RaceReplayPanels(*recorder);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // The state is read before the panel is hidden; Leave relies on the same panel order.
        panels_[i] = panels[i] && panels[i]->activeSelf();
        if (panels[i]) panels[i]->SetActive(false);
    }
    timeScale_ = engine::Time::timeScale();
    engine::Time::set_timeScale(0);
    playing_ = true;
    paused_ = false;
    speed_ = 1;
    due_ = 0;
    if (controls) controls->SetActive(true);
    Show(0);
}

void RaceReplay::Leave() {
    if (!playing_) return;
    // Cleared first, so that a Leave reached again through OnDisable returns at once.
    playing_ = false;
    if (controls) controls->SetActive(false);
    if (platform::vehicle::CarController* car = recorder ? recorder->PlayerCar() : nullptr) {
        car->transform().set_position(carPose_.position);
        car->transform().set_rotation(carPose_.rotation);
        car->set_enabled(carEnabled_);
    }
    // Restored even when the recorder or the car is gone, or the game would stay frozen.
    engine::Time::set_timeScale(timeScale_);
    if (!recorder) return;
    const auto panels = RaceReplayPanels(*recorder);
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) panels[i]->SetActive(panels_[i]);
}

void RaceReplay::TogglePause() {
    paused_ = !paused_;
    // Drops the partial step, so that playback goes on with a full one.
    due_ = 0;
    Show(step_);
}

void RaceReplay::StepFrame() {
    if (!playing_) return;
    paused_ = true;
    due_ = 0;
    Show(std::min(step_ + 1, run_.steps() - 1));
}

void RaceReplay::SetSpeed(float speed) {
    if (std::ranges::find(kSpeeds, speed) == kSpeeds.end()) return;
    speed_ = speed;
    Show(step_);
}

// Steps go by real time: the game's own clock stands still meanwhile.
void RaceReplay::Update() {
    if (!playing_) return;
    ReadKeys();
    if (paused_ || step_ >= run_.steps() - 1) return;
    due_ += static_cast<double>(engine::Time::unscaledDeltaTime()) * speed_;
    const double stepLength = engine::Time::fixedDeltaTime();
    int next = step_;
    // With 0.02 s steps, a 0.016 s frame at ×4 gathers 0.064 s: three steps, and 0.004 s is
    // carried over. At ×0.25 a step takes about five such frames.
    for (; due_ >= stepLength && next < run_.steps() - 1; due_ -= stepLength) ++next;
    if (next == run_.steps() - 1) due_ = 0;
    Show(next);
}

void RaceReplay::OnDisable() { Leave(); }

void RaceReplay::ReadKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::P)) TogglePause();
    if (Input::GetKeyDown(KeyCode::N)) StepFrame();
    const KeyCode speedKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3};
    for (std::size_t i = 0; i < kSpeeds.size(); ++i)
        if (Input::GetKeyDown(speedKeys[i])) SetSpeed(kSpeeds[i]);
}

void RaceReplay::Show(int step) {
    // The inner max keeps the upper bound from falling to -1 for an empty run, since clamp needs
    // ordered bounds.
    step_ = std::clamp(step, 0, std::max(run_.steps() - 1, 0));
    if (platform::vehicle::CarController* car = recorder ? recorder->PlayerCar() : nullptr) {
        const RacePose pose = run_.PoseAt(step_);
        car->transform().set_position(pose.position);
        car->transform().set_rotation(pose.rotation);
    }
    if (!status) return;
    char text[64];
    // Counted from one for the viewer: step 119 of 480 reads "120 / 480".
    std::snprintf(text, sizeof text, "%s ×%g  %d / %d", paused_ ? "||" : ">", static_cast<double>(speed_), step_ + 1,
                  run_.steps());
    status->text = text;
}

}  // namespace Race
