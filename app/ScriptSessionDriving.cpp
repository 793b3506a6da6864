#include "app/ScriptSession.hpp"

#include <glm/geometric.hpp>

#include "app/FieldText.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

// The session's player's car: driving it, the autopilot, placing objects and where they are.

namespace app {

ScriptSession::Outcome ScriptSession::Do(const cmd::Place& command) {
    engine::SceneObject* object = command.path.Find();
    if (!object) return Verdict{false, "an object at " + command.path.text(), "none"};
    engine::SceneObject* target = command.target.Find();
    if (!target) return Verdict{false, "an object at " + command.target.text(), "none"};
    const engine::Transform& at = target->transform();
    object->transform().set_position(at.position() - at.forward() * command.distance);
    object->transform().set_rotation(at.rotation());
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->velocity = {0, 0, 0};
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectNear& command) {
    engine::SceneObject* object = command.path.Find();
    if (!object) return Verdict{false, "an object at " + command.path.text(), "none"};
    engine::SceneObject* target = command.target.Find();
    if (!target) return Verdict{false, "an object at " + command.target.text(), "none"};
    const float distance = glm::distance(object->transform().position(), target->transform().position());
    if (distance <= command.distance) return Verdict{};
    return Verdict{false, command.path.text() + " within " + FieldText::Number(command.distance) + " of " +
                              command.target.text(),
                   FieldText::Number(distance) + " away"};
}

}  // namespace app

namespace app {

ScriptSession::Outcome ScriptSession::Do(const cmd::Drive&) { throw ScriptError(current_->line, "no player's car"); }
ScriptSession::Outcome ScriptSession::Do(const cmd::DriveTo&) { throw ScriptError(current_->line, "no player's car"); }
ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectSpeed&) {
    throw ScriptError(current_->line, "no player's car");
}

}  // namespace app
