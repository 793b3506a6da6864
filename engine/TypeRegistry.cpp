/*
 * Holds the table of registered types and answers lookups by name or C++ type. Add fills the two
 * indexes, both of which point into one deque of entries; the Find overloads read them. The entry
 * found then drives content reading and writing through the functions stored in its fields. A type
 * must be registered before an alias can name it.
 */
#include "engine/TypeRegistry.hpp"

#include <deque>
#include <map>

#include "engine/Component.hpp"
#include "engine/Context.hpp"
#include "engine/JsonText.hpp"
#include "engine/SceneObject.hpp"

namespace engine {
namespace {

struct Registry {
    // Both maps, each derived type's `base` and the reference Add returns point at these entries,
    // so growth must not move them; push_back on a deque leaves existing elements where they are.
    std::deque<TypeInfo> types;  // stable addresses
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::map<std::type_index, const TypeInfo*> byType;
};

Registry& CurrentTypeRegistry() { return Context::Of<Registry>(); }

}  // namespace

// Registering a type again replaces its entry in place, so registration may run twice.
TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto& r = CurrentTypeRegistry();
    if (auto it = r.byType.find(info.type); it != r.byType.end()) {
        auto& existing = const_cast<TypeInfo&>(*it->second);
        // Erased before the assignment below, which overwrites the name that serves as the key.
        // Assigning into the old entry keeps its address, so aliases and `base` pointers stay
        // valid.
        r.byName.erase(existing.name);
        existing = std::move(info);
        r.byName[existing.name] = &existing;
        return existing;
    }
    r.types.push_back(std::move(info));
    TypeInfo& added = r.types.back();
    r.byName[added.name] = &added;
    r.byType[added.type] = &added;
    return added;
}

void TypeRegistry::Alias(std::string alias, std::string_view name) {
    const TypeInfo* type = Find(name);
    if (!type) throw Exception("type is not registered: " + std::string(name) + " (aliased as " + alias + ")");
    CurrentTypeRegistry().byName[std::move(alias)] = type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = CurrentTypeRegistry().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& byType = CurrentTypeRegistry().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, not names: one type has one entry, and a type counts as itself.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view event) const {
    for (const auto& e : events)
        if (e.name == event) return &e;
    return nullptr;
}

nlohmann::json TypeInfo::WriteFields(const void* object) const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& f : fields) json[f.name] = f.write(object);
    return json;
}

void TypeInfo::ReadFields(void* object, const nlohmann::json& json, ReadContext* context,
                          const std::function<void(const std::string&, const std::string&)>& onError) const {
    if (!json.is_object()) {
        if (!onError) throw ContentError("expected an object of field values");
        onError("", "expected an object of field values");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        try {
            const FieldInfo* field = FindField(key);
            // Thrown inside the try, so an unknown key takes the same route as a value that fails
            // to convert.
            if (!field) throw ContentError(name + " has no field " + JsonText::Quoted(key));
            field->read(object, value, context);
        } catch (const std::exception& e) {
            // Without a handler the first bad field ends the read, and fields read before it keep
            // their new values.
            if (!onError) throw;
            onError(JsonText::Name(key), e.what());
        }
    }
}

SceneObject* AsSceneObject(Object* object) {
    if (auto* o = dynamic_cast<SceneObject*>(object)) return o;
    // A component stands for the object it sits on; null or another kind of object gives null.
    if (auto* c = dynamic_cast<Component*>(object)) return &c->gameObject();
    return nullptr;
}

Object* ResolveReference(const nlohmann::json& json, ReadContext* context) {
    if (!context) throw ContentError("references can only be read from content files");
    return context->ResolveObject(json);
}

}  // namespace engine
