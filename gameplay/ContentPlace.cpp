/*
 * Builds the text that tells a content author which object and field an error belongs to.
 */
#include "gameplay/ContentPlace.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"

namespace Game {

std::string ContentPlace(const engine::Component& component, std::string_view field) {
    const engine::SceneObject& object = component.gameObject();
    std::string path = object.name();
    // Parents are put in front one by one: "Door", then "House/Door", then "Town/House/Door" when
    // Town is the root.
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    const std::string& file = object.scene().path();
    const std::string type = component.type() ? component.type()->name : "Component";
    return (file.empty() ? "" : file + ": ") + path + ": " + type + "." + std::string(field);
}

}  // namespace Game
