#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentHooks.hpp"
#include "engine/FieldCodec.hpp"

namespace engine {

class Component;

/// An authored field of a registered type, read from and written to content JSON.
struct FieldInfo {
    std::string name;
    std::function<nlohmann::json(const void* object)> write;
    std::function<void(void* object, const nlohmann::json& value, ReadContext* context)> read;
};

/// A public operation that content (a button's click, a script) may call.
struct MethodInfo {
    std::string name;
    std::size_t arity = 0;
    /// Calls the operation; arguments are converted like authored values (ContentError on a mismatch).
    std::function<void(void* object, const std::vector<nlohmann::json>& args)> invoke;
};

/// A registered component or record type.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    /// Makes a new component (null for records and abstract components).
    std::function<std::unique_ptr<Component>()> create;
    /// The typed object behind a component of this type.
    void* (*fromComponent)(Component*) = nullptr;
    unsigned hooks = 0;
    /// The registered base whose fields and operations this type took over, or null.
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// This type is `other` or derives from it through registered bases.
    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    /// Every field as a JSON object (the engine's JSON form of a record).
    nlohmann::json WriteFields(const void* object) const;
    /// Reads the fields present in `json`. A bad or unknown field goes to `onError` (field
    /// name, message) and the others are still read; without `onError` it throws ContentError.
    void ReadFields(void* object, const nlohmann::json& json, ReadContext* context,
                    const std::function<void(const std::string&, const std::string&)>& onError = {}) const;
};

template <typename T>
class TypeBuilder;

/// Maps type names to factories, authored fields and bindable operations. Registering a type
/// again replaces its entry, so registration functions may run any number of times.
class TypeRegistry {
public:
    /// Registers a component type (made by content when it is concrete and default-constructible).
    template <typename T>
    static TypeBuilder<T> RegisterComponent(std::string name);
    /// Registers a plain record type (data assets, nested authored values).
    template <typename T>
    static TypeBuilder<T> RegisterRecord(std::string name);
    /// Another name under which content may name an already registered type; throws
    /// Exception when no type has the name `name`.
    static void Alias(std::string alias, std::string_view name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <typename T>
    static const TypeInfo& Of();

private:
    template <typename T>
    friend class TypeBuilder;
    static TypeInfo& Add(TypeInfo info);
};

/// Fluent registration: `TypeRegistry::RegisterComponent<Foo>("Foo").Field("speed", &Foo::speed)`.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Inherits the fields and operations registered for base B.
    template <typename B>
    TypeBuilder& Base() {
        const TypeInfo& base = TypeRegistry::Of<B>();
        info_.base = &base;
        for (const auto& f : base.fields)
            info_.fields.push_back({f.name,
                                    [w = f.write](const void* o) { return w(Up<B>(o)); },
                                    [r = f.read](void* o, const nlohmann::json& j, ReadContext* c) {
                                        r(const_cast<void*>(Up<B>(o)), j, c);
                                    }});
        for (const auto& m : base.methods)
            info_.methods.push_back({m.name, m.arity, [i = m.invoke](void* o, const auto& args) {
                                         i(const_cast<void*>(Up<B>(o)), args);
                                     }});
        return *this;
    }

    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member) {
        Put(info_.fields,
            {std::move(name),
             [member](const void* o) { return FieldCodec<M>::Write(static_cast<const T*>(o)->*member); },
             [member](void* o, const nlohmann::json& j, ReadContext* c) {
                 FieldCodec<M>::Read(static_cast<T*>(o)->*member, j, c);
             }});
        return *this;
    }

    /// An authored value read and written through a getter and a setter (a setter that
    /// clamps, or that must not notify while content is read).
    template <typename V, typename S>
    TypeBuilder& Property(std::string name, V (T::*getter)() const, void (T::*setter)(S)) {
        using Value = std::decay_t<V>;
        Put(info_.fields,
            {std::move(name),
             [getter](const void* o) { return FieldCodec<Value>::Write((static_cast<const T*>(o)->*getter)()); },
             [setter](void* o, const nlohmann::json& j, ReadContext* c) {
                 Value value{};
                 FieldCodec<Value>::Read(value, j, c);
                 (static_cast<T*>(o)->*setter)(std::move(value));
             }});
        return *this;
    }

    template <typename R, typename... A>
    TypeBuilder& Method(std::string name, R (T::*method)(A...)) {
        Put(info_.methods, {std::move(name), sizeof...(A),
                            [method](void* o, const std::vector<nlohmann::json>& args) {
                                Call(static_cast<T*>(o), method, args, std::index_sequence_for<A...>{});
                            }});
        return *this;
    }

private:
    // A subclass registering a name its base already gave replaces the base's entry.
    template <typename Entry>
    static void Put(std::vector<Entry>& entries, Entry entry) {
        for (auto& existing : entries)
            if (existing.name == entry.name) {
                existing = std::move(entry);
                return;
            }
        entries.push_back(std::move(entry));
    }
    template <typename B>
    static const void* Up(const void* o) {
        return static_cast<const B*>(static_cast<const T*>(o));
    }
    template <typename R, typename... A, std::size_t... I>
    static void Call(T* object, R (T::*method)(A...), const std::vector<nlohmann::json>& args,
                     std::index_sequence<I...>) {
        if (args.size() != sizeof...(A))
            throw ContentError("expected " + std::to_string(sizeof...(A)) + " arguments, got " +
                               std::to_string(args.size()));
        std::tuple<std::decay_t<A>...> values;
        (FieldCodec<std::decay_t<A>>::Read(std::get<I>(values), args[I], nullptr), ...);
        (object->*method)(std::get<I>(values)...);
    }

    TypeInfo& info_;
};

template <typename T>
TypeBuilder<T> TypeRegistry::RegisterComponent(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<engine::Component>(std::make_unique<T>()); };
    info.fromComponent = [](engine::Component* c) -> void* { return static_cast<T*>(c); };
    info.hooks = HooksOf<T>();
    return TypeBuilder<T>(Add(std::move(info)));
}

template <typename T>
TypeBuilder<T> TypeRegistry::RegisterRecord(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    return TypeBuilder<T>(Add(std::move(info)));
}

template <typename T>
const TypeInfo& TypeRegistry::Of() {
    const TypeInfo* info = Find(typeid(T));
    if (!info) throw Exception("type is not registered: " + std::string(typeid(T).name()));
    return *info;
}

}  // namespace engine

// The reference and resource codecs that registered fields use need the scene object.
#include "engine/FieldCodecRefs.hpp"
