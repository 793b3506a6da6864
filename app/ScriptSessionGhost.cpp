/*
 * Parses and checks a script's expectations about race runs: a ghost car, a replay and a stored
 * best run. Each parser turns the words of a line into a command, and the matching Do overload
 * compares that command with the scene or the run store. The two scene checks find a component by
 * path, then hold the car's position against the pose its run gives for the component's current
 * step. A mismatch comes back as a Verdict carrying what was expected and what was found.
 */
#include <glm/geometric.hpp>

#include "app/FieldText.hpp"
#include "app/ScriptLine.hpp"
#include "app/ScriptParserGhost.hpp"
#include "app/ScriptSession.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "gameplay/race/RaceGhost.hpp"
#include "gameplay/race/RaceRecorder.hpp"
#include "gameplay/race/RaceReplay.hpp"
#include "gameplay/race/RaceRunStore.hpp"
#include "platform/vehicle/CarController.hpp"

// The race's runs: the ghost of the best one, the replay of the last one, the stored best.

namespace app {

namespace {

// How far a shown pose may lie from the run's: the stored positions' rounding.
constexpr float kGhostRunTolerance = 1e-4f;

// Accepts whole numbers from 0 up. Fail has to leave the function, since the return dereferences
// count, which is empty for a word that is no integer.
int TakeGhostStepCount(ScriptLine& line, std::string_view what) {
    const std::string word = line.Take(what);
    const auto count = ScriptLine::Int(word);
    if (!count || *count < 0)
        line.Fail("expected " + std::string(what) + " (0 or more), got " + ScriptLine::Quoted(word));
    return *count;
}

}  // namespace

cmd::Action ParseExpectGhost(ScriptLine& line) {
    cmd::ExpectGhost expect{line.TakePath(), true};
    expect.driving = line.TakeIf("driving");
    // One of the two words is required, so a line that stops after PATH fails instead of passing
    // for "none".
    if (!expect.driving && !line.TakeIf("none")) line.Fail("expected ghost PATH driving or ghost PATH none");
    return expect;
}

cmd::Action ParseExpectReplay(ScriptLine& line) {
    cmd::ExpectReplay expect{line.TakePath(), true, std::nullopt};
    expect.playing = line.TakeIf("playing");
    if (!expect.playing && !line.TakeIf("stopped")) line.Fail("expected replay PATH playing or replay PATH stopped");
    // A step can follow "playing" alone. "end" is stored as -1, a value TakeGhostStepCount refuses
    // when typed, so it cannot be mistaken for a given step.
    if (expect.playing && line.TakeIf("step"))
        expect.step = line.TakeIf("end") ? -1 : TakeGhostStepCount(line, "a step");
    return expect;
}

cmd::Action ParseExpectBestRun(ScriptLine& line) {
    // Braced initialisers run left to right, so the race is taken from the line before the car id.
    cmd::ExpectBestRun expect{line.Take("a race"), line.Take("a car id"), std::nullopt};
    if (line.TakeIf("below")) expect.below = TakeGhostStepCount(line, "a number of steps");
    else if (!line.TakeIf("none")) line.Fail("expected best-run RACE CAR below STEPS or best-run RACE CAR none");
    return expect;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectGhost& command) {
    const engine::SceneObject* object = command.path.Find();
    const auto* ghost = object ? object->GetComponent<Race::RaceGhost>() : nullptr;
    if (!ghost) return Verdict{false, "a race ghost at " + command.path.text(), "none"};
    const engine::SceneObject* car = ghost->car();
    // Expecting no ghost car still needs the RaceGhost component; a path without one has already
    // failed above.
    if (!command.driving) return Verdict{car == nullptr, "no ghost car", car ? "a ghost car" : "none"};
    if (!car || !ghost->run()) return Verdict{false, "a ghost car driving", "none"};
    // Position alone is compared, not rotation. The run was tested for null just before, as PoseAt
    // is called through it.
    const float off = glm::distance(car->transform().position(), ghost->run()->PoseAt(ghost->step()).position);
    if (off <= kGhostRunTolerance) return Verdict{};
    return Verdict{false, "the ghost car at its run's step " + std::to_string(ghost->step()),
                   FieldText::Number(off) + " away"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectReplay& command) {
    const engine::SceneObject* object = command.path.Find();
    const auto* replay = object ? object->GetComponent<Race::RaceReplay>() : nullptr;
    if (!replay) return Verdict{false, "a race replay at " + command.path.text(), "none"};
    if (!command.playing)
        return Verdict{!replay->playing(), "the replay stopped", replay->playing() ? "playing" : "stopped"};
    if (!replay->playing()) return Verdict{false, "the replay playing", "stopped"};
    // Steps count from 0: a run of 120 steps ends at step 119, which is what a command step of -1
    // is compared with.
    const int last = replay->run().steps() - 1;
    if (command.step && replay->step() != (*command.step < 0 ? last : *command.step))
        return Verdict{
            false, "the replay at step " + (*command.step < 0 ? std::to_string(last) : std::to_string(*command.step)),
            "step " + std::to_string(replay->step()) + " of " + std::to_string(last)};
    // An unset recorder and a recorder without a player car both end in the same failed check.
    const auto* car = replay->recorder ? replay->recorder->PlayerCar() : nullptr;
    if (!car) return Verdict{false, "the player's car replayed", "none"};
    const float off = glm::distance(car->transform().position(), replay->run().PoseAt(replay->step()).position);
    if (off <= kGhostRunTolerance) return Verdict{};
    return Verdict{false, "the player's car at the run's step " + std::to_string(replay->step()),
                   FieldText::Number(off) + " away"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectBestRun& command) {
    const auto run = Race::RaceRunStore::Load(command.race, command.car);
    if (!command.below) return Verdict{!run, "no stored run of " + command.race, run ? "one" : "none"};
    if (!run) return Verdict{false, "a stored run of " + command.race + " with " + command.car, "none"};
    // The bound is strict: a stored run of 500 steps passes "below 501" and fails "below 500".
    return Verdict{run->steps() < *command.below, "a stored run below " + std::to_string(*command.below) + " steps",
                   std::to_string(run->steps()) + " steps"};
}

}  // namespace app
