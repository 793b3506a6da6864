#include "app/ScriptSessionWorld.hpp"

#include "app/ScriptLine.hpp"
#include "app/ScriptSession.hpp"
#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/PointerRaycaster.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"

// The session's pointer on the 3D world: hovering and tapping objects where the main camera
// shows them, through the same hit test as the window's mouse.

namespace app {

cmd::Action ParsePoint(ScriptLine& line) {
    if (line.TakeIf("none")) return cmd::Point{std::nullopt, false};
    return cmd::Point{line.TakePath(), false};
}

namespace {

// Where the main camera shows `object`'s position, when it is in front of it and on the screen.
std::optional<glm::vec2> ShownAt(const engine::SceneObject& object) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 point = camera->WorldToScreenPoint(object.transform().position());
    const bool onScreen = point.z > 0 && point.x >= 0 && point.y >= 0 && point.x < engine::Screen::width() &&
                          point.y < engine::Screen::height();
    return onScreen ? std::optional(glm::vec2(point)) : std::nullopt;
}

bool WithinOrIs(const engine::SceneObject* hit, const engine::SceneObject* target) {
    for (const engine::SceneObject* o = hit; o; o = o->parent())
        if (o == target) return true;
    return false;
}

}  // namespace

// The pointer goes where the object is shown, on whatever the hit test finds there; landing on
// something else is a failed check, and the pointer is there all the same.
ScriptSession::Outcome ScriptSession::Do(const cmd::Point& command) {
    if (!command.path) {
        engine::Input::PointerMove(nullptr);
        return std::nullopt;
    }
    const std::string& path = command.path->text();
    engine::SceneObject* target = command.path->Find();
    if (!target) return Verdict{false, "an object at " + path, "none"};
    const auto at = ShownAt(*target);
    if (!at)
        return Verdict{false, path + " in the main camera's view",
                       engine::Camera::main() ? "out of view" : "no main camera"};
    engine::SceneObject* hit = engine::PointerRaycaster::PointerMove(*at, engine::kMousePointer);
    if (command.tap) {
        engine::PointerRaycaster::PointerDown(*at, engine::kMousePointer);
        engine::PointerRaycaster::PointerUp(*at, engine::kMousePointer);
    }
    if (WithinOrIs(hit, target)) return std::nullopt;
    return Verdict{false, path + " under the pointer",
                   hit ? "covered by " + hit->name() : "nothing that takes a pointer"};
}

}  // namespace app
