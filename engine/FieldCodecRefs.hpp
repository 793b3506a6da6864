/*
 * Turns object references and shared resources into JSON and back. A reference is written as its
 * target's name, a resource as the path Resources gives for it, and an empty one of either as
 * null. Reading null clears the field, while a value that resolves to nothing usable throws
 * ContentError.
 */
#pragma once

// Definitions of the reference and resource codecs, which need the scene object and
// resource types.

#include "engine/FieldCodec.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

// A reference to a component may resolve to the component itself or to an object holding one, so
// the direct cast is tried before the component lookup. Null when neither fits.
template <typename T>
T* ReferenceAs(Object* object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return AsSceneObject(object);
    } else {
        if (auto* direct = dynamic_cast<T*>(object)) return direct;
        if (auto* o = AsSceneObject(object)) return o->GetComponent<T>();
        return nullptr;
    }
}

template <typename T>
nlohmann::json FieldCodec<Ref<T>>::Write(const Ref<T>& ref) {
    T* target = ref.get();
    return target ? nlohmann::json(target->name()) : nlohmann::json(nullptr);
}

template <typename T>
void FieldCodec<Ref<T>>::Read(Ref<T>& ref, const nlohmann::json& json, ReadContext* context) {
    if (json.is_null()) {
        ref = nullptr;
        return;
    }
    T* target = ReferenceAs<T>(ResolveReference(json, context));
    // The reference is assigned only past this check, so a failed read leaves it as it was.
    if (!target) {
        // A type missing from the registry is called "object" in the message.
        const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(T)));
        throw ContentError("the id " + JsonText::Excerpt(json) + " names no " + (type ? type->name : "object") +
                           ", nor an object holding one");
    }
    ref = target;
}

template <typename T>
nlohmann::json FieldCodec<std::shared_ptr<T>>::Write(const std::shared_ptr<T>& resource) {
    if (!resource) return nullptr;
    return Resources::PathOf(resource.get());
}

template <typename T>
void FieldCodec<std::shared_ptr<T>>::Read(std::shared_ptr<T>& resource, const nlohmann::json& json, ReadContext*) {
    if (json.is_null()) {
        resource = nullptr;
        return;
    }
    if (!json.is_string()) throw ContentError("a resource is named by its path, got " + JsonText::Excerpt(json));
    resource = Resources::Load<T>(json.get<std::string>());
    if (!resource) throw ContentError("no resource at " + JsonText::Excerpt(json));
}

}  // namespace engine
