/*
 * Samples the player's car once per fixed step until the race is won, then compares the run with
 * the stored best. RaceGhost and RaceReplay also ask it for the player's car, and the ghost finds
 * its run by the race name and car id given here.
 */
#include "gameplay/race/RaceRecorder.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "foundation/utils/RandomChoice.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/race/RaceLoop.hpp"
#include "gameplay/race/RaceRunStore.hpp"
#include "platform/vehicle/CarController.hpp"

namespace Race {

using platform::vehicle::CarController;

std::string RaceRecorder::raceName() const { return gameObject().scene().name(); }

CarController* RaceRecorder::PlayerCar() const {
    return race && race->_selectionState ? race->_selectionState->currentCar.get() : nullptr;
}

std::string RaceRecorder::CarId() const {
    return race && race->_selectionState ? race->_selectionState->_CurrentVehileContainerData.id : std::string();
}

void RaceRecorder::Start() {
    run_.version = engine::Application::version();
    run_.seed = ZUV::RandomChoice::seed();
    if (!race) return;
    race->OnRaceWon += {this, &RaceRecorder::OnRaceWon};
    subscribed_ = true;
}

void RaceRecorder::OnDestroy() {
    if (subscribed_ && race) race->OnRaceWon -= {this, &RaceRecorder::OnRaceWon};
}

// The pose is where the car stands before this step moves it; the controls are the ones it
// last drove with.
void RaceRecorder::FixedUpdate() {
    // The cap bounds the memory a long race can take.
    if (finished_ || run_.steps() >= RaceRun::kMaxSteps) return;
    const CarController* car = PlayerCar();
    if (!car) return;
    // The id is taken with the first sample only; the later lookup of the best run uses this
    // stored id.
    if (run_.inputs.empty()) run_.carId = CarId();
    // Controls and pose are added together, so that the same index means the same step in both
    // lists.
    run_.inputs.push_back(car->lastControls());
    run_.poses.push_back({car->transform().position(), car->transform().rotation()});
}

void RaceRecorder::OnRaceWon() {
    finished_ = true;
    if (run_.inputs.empty()) return;
    const std::string name = raceName();
    const auto best = RaceRunStore::Load(name, run_.carId);
    // One sample per fixed step makes the step count the measure of time. Against a best of 480
    // steps, 479 replaces it and 480 does not.
    if (best && best->steps() <= run_.steps()) return;
    if (RaceRunStore::Save(name, run_))
        engine::Log::Info("Race " + name + ": a best run of " + std::to_string(run_.steps()) + " steps is stored");
}

}  // namespace Race
