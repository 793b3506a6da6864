/*
 * Resolves a JSON string to a scene object by parsing it as an ObjectPath and searching the live
 * scenes, throwing when either fails.
 */
#include "app/PathReferences.hpp"

#include <stdexcept>

#include "app/ObjectPath.hpp"
#include "engine/SceneObject.hpp"

namespace app {

engine::Object* PathReferences::ResolveObject(const nlohmann::json& reference) {
    if (!reference.is_string()) throw engine::ContentError("an object is given by its path, got " + reference.dump());
    const std::string text = reference.get<std::string>();
    const auto path = ObjectPath::Parse(text);
    if (!path) throw engine::ContentError("not an object path: \"" + text + "\"");
    engine::SceneObject* object = nullptr;
    try {
        object = path->Find();
    } catch (const std::invalid_argument& error) {
        // Find reports unregistered types and fields as invalid_argument; rethrowing them as
        // ContentError gives callers one exception type for these failures.
        throw engine::ContentError(error.what());
    }
    if (!object) throw engine::ContentError("no object at " + text);
    return object;
}

}  // namespace app
