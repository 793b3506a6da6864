/*
 * Splits a slash-separated path into names and looks it up by backtracking through the object
 * trees.
 */
#include "app/ObjectPath.hpp"

#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/World.hpp"

namespace app {
namespace {

// Siblings may share a name, so a step that leads nowhere goes back and tries the next one.
engine::SceneObject* Descend(engine::SceneObject& object, const std::vector<std::string>& names, std::size_t step) {
    if (object.name() != names[step]) return nullptr;
    if (step + 1 == names.size()) return &object;
    for (const auto& child : object.children())
        if (auto* found = Descend(*child, names, step + 1)) return found;
    return nullptr;
}

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text) {
    std::vector<std::string> names;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = text.find('/', begin);
        // For "A/B" the first pass takes A and moves begin to 2, and the second takes B up to the
        // end. For "A/" begin equals the length, which substr allows, and the empty name is
        // refused.
        const std::string_view name = text.substr(begin, slash == std::string_view::npos ? slash : slash - begin);
        if (name.empty()) return std::nullopt;
        names.emplace_back(name);
        if (slash == std::string_view::npos) break;
        begin = slash + 1;
    }
    return ObjectPath(std::string(text), std::move(names));
}

engine::SceneObject* ObjectPath::Find() const {
    if (!engine::World::Exists()) return nullptr;
    engine::SceneObject* found = nullptr;
    // The callback has no way to end the walk, so the guard keeps the first match while later
    // roots go by.
    engine::World::Get().scenes().ForEachRoot([&](engine::SceneObject& root) {
        if (!found) found = Descend(root, names_, 0);
    });
    return found;
}

}  // namespace app
