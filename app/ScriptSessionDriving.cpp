/*
 * Moves the player's car and other objects for the script and checks where they are and how fast
 * the car goes. The two drives start the game, look up the car, hold the controls while frames run
 * and then release them; one keeps fixed controls for a set time, the other lets an Autopilot
 * steer until it arrives or time runs out. The placing and checking commands act on the current
 * state without starting the game or running frames. A missing car or object gives a failed
 * verdict, while a completed fixed drive or placing gives none.
 */
#include "app/ScriptSession.hpp"

#include <glm/geometric.hpp>

#include "app/Autopilot.hpp"
#include "app/FieldText.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleManager.hpp"

// The session's player's car: driving it, the autopilot, placing objects and where they are.

namespace app {

using platform::vehicle::PlayerInput;
using platform::vehicle::VehicleManager;

// The controls are held as a player's hands would hold them, and let go at the end. A drive
// starts the game first, as a run does: the first scene may bring the car.
ScriptSession::Outcome ScriptSession::Do(const cmd::Drive& command) {
    StartGame();
    // Looked up after the start and before the controls are held, so this early return leaves
    // nothing to release.
    if (!VehicleManager::playerVehicle()) return Verdict{false, "the player's car to drive", "none"};
    PlayerInput::Hold({command.throttle, command.brake, command.steer});
    RunFrames(command.duration.Frames(options_.fps));
    PlayerInput::Release();
    return std::nullopt;
}

// The place is taken when the drive starts: a pick-up driven through is gone by the end.
ScriptSession::Outcome ScriptSession::Do(const cmd::DriveTo& command) {
    StartGame();
    platform::vehicle::CarController* car = VehicleManager::playerVehicle();
    if (!car) return Verdict{false, "the player's car to drive", "none"};
    engine::SceneObject* target = command.target.Find();
    if (!target) return Verdict{false, "an object at " + command.target.text(), "none"};
    Autopilot autopilot(*car, target->transform().position());
    // The car can be destroyed while frames run. This reference is tested before each use below,
    // which a raw pointer would not allow.
    const engine::Ref<platform::vehicle::CarController> driven = car;
    const bool arrived = RunFrames(command.timeout.Frames(options_.fps), [&] {
        // Returning true only stops the run, so `arrived` is also true when the car has vanished.
        if (!driven) return true;
        if (autopilot.Arrived(*driven)) return true;
        // The controls are worked out anew at each call, from where the car is now.
        PlayerInput::Hold(autopilot.Steer(*driven));
        return false;
    });
    // Let go before any of the outcomes below returns, so arrival, timeout and a lost car all end
    // with free controls.
    PlayerInput::Release();
    // Must come before the test of `arrived`, or a car that vanished would pass as one that got
    // there.
    if (!driven) return Verdict{false, "the player's car at " + command.target.text(), "the car is gone"};
    if (arrived) return Verdict{};
    const glm::vec3 destination = autopilot.route().back();
    const glm::vec3 at = driven->position();
    // The distance reported is flat, from x and z alone: a car at (3, 0, 4) with a destination of
    // (0, 5, 0) is 5 away.
    return Verdict{false,
                   "the player's car at rest by " + command.target.text() + " within " + command.timeout.ToString(),
                   FieldText::Number(glm::distance(glm::vec2(at.x, at.z), glm::vec2(destination.x, destination.z))) +
                       " away at " + FieldText::Number(driven->speed()) + " km/h"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectSpeed& command) {
    const platform::vehicle::CarController* car = VehicleManager::playerVehicle();
    if (!car) return Verdict{false, "the player's car", "none"};
    // Strict both ways: a speed exactly at the bound fails "above" and "below" alike.
    if (command.above ? car->speed() > command.kmh : car->speed() < command.kmh) return Verdict{};
    return Verdict{
        false,
        std::string("a speed ") + (command.above ? "above " : "below ") + FieldText::Number(command.kmh) + " km/h",
        FieldText::Number(car->speed()) + " km/h"};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Place& command) {
    engine::SceneObject* object = command.path.Find();
    if (!object) return Verdict{false, "an object at " + command.path.text(), "none"};
    engine::SceneObject* target = command.target.Find();
    if (!target) return Verdict{false, "an object at " + command.target.text(), "none"};
    const engine::Transform& at = target->transform();
    // Puts the object behind the target along its forward axis: a target at the origin facing (0,
    // 0, 1) with distance 5 gives (0, 0, -5). With the target's rotation copied below, the object
    // then faces it.
    object->transform().set_position(at.position() - at.forward() * command.distance);
    object->transform().set_rotation(at.rotation());
    // A moved body would otherwise carry its old speed and spin into the new place. Objects
    // without a Rigidbody need no such reset.
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->velocity = {0, 0, 0};
        body->angularVelocity = {0, 0, 0};
    }
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectNear& command) {
    engine::SceneObject* object = command.path.Find();
    if (!object) return Verdict{false, "an object at " + command.path.text(), "none"};
    engine::SceneObject* target = command.target.Find();
    if (!target) return Verdict{false, "an object at " + command.target.text(), "none"};
    // Measured between the two positions in all three axes, so height counts: (0, 0, 0) and (0, 3,
    // 4) are 5 apart. The bound itself still passes.
    const float distance = glm::distance(object->transform().position(), target->transform().position());
    if (distance <= command.distance) return Verdict{};
    return Verdict{
        false, command.path.text() + " within " + FieldText::Number(command.distance) + " of " + command.target.text(),
        FieldText::Number(distance) + " away"};
}

}  // namespace app
