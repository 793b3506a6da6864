/*
 * Prints the live object tree by walking it depth first, two spaces per level. WriteAll starts
 * from the roots of each loaded scene, then from those under the persistent handle. Write prints
 * one object, then its components, then recurses into its children. Field values come from the
 * type registry's field writers and are turned into text by FieldText.
 */
#include "app/ObjectDump.hpp"

#include <ostream>
#include <string>

#include "app/FieldText.hpp"
#include "engine/Component.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/World.hpp"

namespace app {
namespace {

constexpr std::size_t kMaxValueLength = 60;

std::string Indent(int depth) { return std::string(2 * static_cast<std::size_t>(depth), ' '); }

std::string Fields(const engine::Component& component) {
    const engine::TypeInfo* type = component.type();
    // A component without a registered type, or whose type has no conversion from the base
    // pointer, is listed without fields.
    if (!type || !type->fromComponent) return {};
    std::string text;
    // The converter takes a non-const pointer, hence the cast; its result is what the field
    // writers are given.
    void* object = type->fromComponent(const_cast<engine::Component*>(&component));
    for (const auto& field : type->fields) {
        std::string value = FieldText::Format(field.write(object));
        // The limit counts bytes: a 75-byte value prints as its first 60 bytes and three dots.
        if (value.size() > kMaxValueLength) value = value.substr(0, kMaxValueLength) + "...";
        text += (text.empty() ? " " : ", ") + field.name + "=" + value;
    }
    return text;
}

}  // namespace

void ObjectDump::WriteAll(std::ostream& out) {
    if (!engine::World::Exists()) return;
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        out << Indent(1) << "scene " << scene.name() << (scene == active ? " (active)" : "") << "\n";
        for (const engine::SceneObject* root : scene.GetRootGameObjects()) Write(out, *root, 2);
    }
    out << Indent(1) << "persistent objects\n";
    for (const engine::SceneObject* root :
         engine::World::Get().scenes().Roots(engine::SceneRegistry::kPersistentHandle))
        Write(out, *root, 2);
    out.flush();
}

void ObjectDump::Write(std::ostream& out, const engine::SceneObject& object, int depth) {
    out << Indent(depth) << object.name();
    // The object's own switch is tested first, so "inactive parent" means that it is on itself but
    // an ancestor is off.
    if (!object.activeSelf())
        out << " (inactive)";
    else if (!object.activeInHierarchy())
        out << " (inactive parent)";
    out << "\n";
    for (const auto& component : object.components())
        out << Indent(depth + 1) << "- " << component->TypeName() << (component->enabled() ? "" : " (disabled)")
            << Fields(*component) << "\n";
    for (const auto& child : object.children()) Write(out, *child, depth + 1);
}

}  // namespace app
