#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentHooks.hpp"
#include "engine/Delegate.hpp"
#include "engine/FieldCodec.hpp"

namespace engine {

class Component;

/// An authored field of a registered type, read from and written to content JSON.
struct FieldInfo {
    std::string name;
    std::function<nlohmann::json(const void* object)> write;
    std::function<void(void* object, const nlohmann::json& value, ReadContext* context)> read;
    /// For a reference field (or a list of them): the objects it names, none as null; else empty.
    std::function<std::vector<Object*>(const void* object)> references;
    /// The references are a list rather than one.
    bool referenceList = false;
};

/// A public operation that content (a button's click, a script) may call.
struct MethodInfo {
    std::string name;
    std::size_t arity = 0;
    /// Calls the operation; arguments are converted like authored values (ContentError on a
    /// mismatch), references through `context` (none: references cannot be given).
    std::function<void(void* object, const std::vector<nlohmann::json>& args, ReadContext* context)> invoke;
    /// A class-level operation: it takes no object (null may be passed).
    bool isStatic = false;
};

/// An event of a registered type that a tester may watch.
struct EventInfo {
    /// Told on every raise which arguments were none (null, empty or unset).
    using Listener = std::function<void(const std::vector<bool>& none)>;
    /// Removes the subscription; call it only while the object lives.
    using Unsubscribe = std::function<void()>;
    std::string name;
    std::size_t arity = 0;
    std::function<Unsubscribe(void* object, Listener listener)> subscribe;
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
    std::vector<EventInfo> events;

    /// This type is `other` or derives from it through registered bases.
    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    const EventInfo* FindEvent(std::string_view event) const;
    /// Every field as a JSON object (the engine's JSON form of a record).
    nlohmann::json WriteFields(const void* object) const;
    /// Reads the fields present in `json`. A bad or unknown field goes to `onError` (field
    /// name, message) and the others are still read; without `onError` it throws ContentError.
    void ReadFields(void* object, const nlohmann::json& json, ReadContext* context,
                    const std::function<void(const std::string&, const std::string&)>& onError = {}) const;
};

template <typename T>
class TypeBuilder;

namespace detail {

/// Whether an event argument is none: a null pointer or reference, an empty handler or optional.
template <typename A>
bool IsNone(const A& value) {
    if constexpr (std::is_pointer_v<A> || std::is_null_pointer_v<A>) return value == nullptr;
    else if constexpr (requires { value.has_value(); }) return !value.has_value();
    else if constexpr (!std::is_arithmetic_v<A> && !std::is_enum_v<A> && std::is_constructible_v<bool, const A&>)
        return !static_cast<bool>(value);
    else return false;
}

template <typename Handler>
struct EventHandler;
template <typename... A>
struct EventHandler<Delegate<void(A...)>> {
    static constexpr std::size_t arity = sizeof...(A);
    static Delegate<void(A...)> Make(EventInfo::Listener listener) {
        return [listener = std::move(listener)](A... args) { listener({IsNone(args)...}); };
    }
};

/// An event member: a framework event (`Handler`, `+=`, `-=`)...
template <typename E, typename = void>
struct EventMember {
    using Handler = typename E::Handler;
    static void Add(E& event, const Handler& handler) { event += handler; }
    static void Remove(E& event, const Handler& handler) { event -= handler; }
};
/// ...or a content call list (`Listener`, `AddListener`, `RemoveListener`).
template <typename E>
struct EventMember<E, std::void_t<typename E::Listener>> {
    using Handler = typename E::Listener;
    static void Add(E& event, const Handler& handler) { event.AddListener(handler); }
    static void Remove(E& event, const Handler& handler) { event.RemoveListener(handler); }
};

/// The objects a reference field names; `list` for a list of references.
template <typename M>
struct ReferenceField : std::false_type {};
template <typename T>
struct ReferenceField<Ref<T>> : std::true_type {
    static constexpr bool list = false;
    static std::vector<Object*> Objects(const Ref<T>& ref) { return {Object::Find(ref.id())}; }
};
template <typename T>
struct ReferenceField<std::vector<Ref<T>>> : std::true_type {
    static constexpr bool list = true;
    static std::vector<Object*> Objects(const std::vector<Ref<T>>& refs) {
        std::vector<Object*> objects;
        for (const auto& ref : refs) objects.push_back(Object::Find(ref.id()));
        return objects;
    }
};

/// The bound of a ranged field: the field's own type, a vector's component, a list's element
/// bound; for a list of records, the number of entries.
template <typename M>
struct RangeBound {
    using type = M;
    static constexpr bool counted = false;
    static bool Within(const M& v, M lowest, M highest) { return lowest <= v && v <= highest; }
};
template <glm::length_t N, typename S, glm::qualifier Q>
struct RangeBound<glm::vec<N, S, Q>> {
    using type = S;
    static constexpr bool counted = false;
    static bool Within(const glm::vec<N, S, Q>& v, S lowest, S highest) {
        for (glm::length_t i = 0; i < N; ++i)
            if (!(lowest <= v[i] && v[i] <= highest)) return false;
        return true;
    }
};
template <typename E>
struct RangeBound<std::vector<E>> {
    static constexpr bool counted = std::is_class_v<E> && std::is_same_v<typename RangeBound<E>::type, E>;
    using type = std::conditional_t<counted, std::size_t, typename RangeBound<E>::type>;
    static bool Within(const std::vector<E>& list, type lowest, type highest) {
        if constexpr (counted) {
            return lowest <= list.size() && list.size() <= highest;
        } else {
            for (const E& e : list)
                if (!RangeBound<E>::Within(e, lowest, highest)) return false;
            return true;
        }
    }
};

}  // namespace detail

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
    /// Registers a class of class-level operations (`Method` with static functions).
    template <typename T>
    static TypeBuilder<T> RegisterStatic(std::string name);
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
        for (const auto& f : base.fields) {
            FieldInfo inherited{f.name,
                                [w = f.write](const void* o) { return w(Up<B>(o)); },
                                [r = f.read](void* o, const nlohmann::json& j, ReadContext* c) {
                                    r(const_cast<void*>(Up<B>(o)), j, c);
                                },
                                {},
                                f.referenceList};
            if (f.references) inherited.references = [refs = f.references](const void* o) { return refs(Up<B>(o)); };
            info_.fields.push_back(std::move(inherited));
        }
        for (const auto& m : base.methods)
            info_.methods.push_back(
                {m.name, m.arity,
                 [i = m.invoke](void* o, const auto& args, ReadContext* c) { i(const_cast<void*>(Up<B>(o)), args, c); },
                 m.isStatic});
        for (const auto& e : base.events)
            info_.events.push_back({e.name, e.arity, [s = e.subscribe](void* o, EventInfo::Listener listener) {
                                        return s(const_cast<void*>(Up<B>(o)), std::move(listener));
                                    }});
        return *this;
    }

    /// An authored field. A content call list (a button's onClick) is an event to watch too.
    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldInfo field;
        field.name = name;
        field.write = [member](const void* o) { return FieldCodec<M>::Write(static_cast<const T*>(o)->*member); };
        field.read = [member](void* o, const nlohmann::json& j, ReadContext* c) {
            FieldCodec<M>::Read(static_cast<T*>(o)->*member, j, c);
        };
        if constexpr (detail::ReferenceField<M>::value) {
            field.referenceList = detail::ReferenceField<M>::list;
            field.references = [member](const void* o) {
                return detail::ReferenceField<M>::Objects(static_cast<const T*>(o)->*member);
            };
        }
        if constexpr (requires { typename M::Listener; }) Event(name, member);
        Put(info_.fields, std::move(field));
        return *this;
    }

    /// An event a tester may watch: a framework event or a content call list.
    template <typename E>
    TypeBuilder& Event(std::string name, E T::*member) {
        using Member = detail::EventMember<E>;
        using Made = detail::EventHandler<typename Member::Handler>;
        Put(info_.events, {std::move(name), Made::arity, [member](void* o, EventInfo::Listener listener) {
                               E& event = static_cast<T*>(o)->*member;
                               const auto handler = Made::Make(std::move(listener));
                               Member::Add(event, handler);
                               return EventInfo::Unsubscribe([&event, handler] { Member::Remove(event, handler); });
                           }});
        return *this;
    }

    /// A field whose authored value must lie within [lowest, highest] (a duration, a timeout):
    /// a value outside is refused and the field keeps its value. A vector's components and a
    /// list's elements are bounded each; a list of records is bounded in its number of entries.
    template <typename M>
    TypeBuilder& Field(std::string name, M T::*member, typename detail::RangeBound<M>::type lowest,
                       typename detail::RangeBound<M>::type highest) {
        using Bound = detail::RangeBound<M>;
        Field(name, member);
        for (auto& field : info_.fields)
            if (field.name == name)
                field.read = [member, lowest, highest](void* o, const nlohmann::json& j, ReadContext* c) {
                    M value{};
                    FieldCodec<M>::Read(value, j, c);
                    if (!Bound::Within(value, lowest, highest))
                        throw ContentError(JsonText::Excerpt(j) + " is outside " +
                                           FieldCodec<typename Bound::type>::Write(lowest).dump() + ".." +
                                           FieldCodec<typename Bound::type>::Write(highest).dump() +
                                           (Bound::counted ? " entries" : ""));
                    static_cast<T*>(o)->*member = value;
                };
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
             },
             {},
             false});
        return *this;
    }

    template <typename R, typename... A>
    TypeBuilder& Method(std::string name, R (T::*method)(A...)) {
        Put(info_.methods, {std::move(name), sizeof...(A),
                            [method](void* o, const std::vector<nlohmann::json>& args, ReadContext* c) {
                                Call<A...>([&](A... values) { (static_cast<T*>(o)->*method)(values...); }, args, c,
                                           std::index_sequence_for<A...>{});
                            },
                            false});
        return *this;
    }

    /// A class-level operation.
    template <typename R, typename... A>
    TypeBuilder& Method(std::string name, R (*function)(A...)) {
        Put(info_.methods, {std::move(name), sizeof...(A),
                            [function](void*, const std::vector<nlohmann::json>& args, ReadContext* c) {
                                Call<A...>([&](A... values) { function(values...); }, args, c,
                                           std::index_sequence_for<A...>{});
                            },
                            true});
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
    template <typename M>
    static auto Writer(M T::*member) {
        return [member](const void* o) { return FieldCodec<M>::Write(static_cast<const T*>(o)->*member); };
    }
    template <typename B>
    static const void* Up(const void* o) {
        return static_cast<const B*>(static_cast<const T*>(o));
    }
    // Converts the arguments, then calls `call` with them.
    template <typename... A, typename F, std::size_t... I>
    static void Call(const F& call, const std::vector<nlohmann::json>& args, [[maybe_unused]] ReadContext* context,
                     std::index_sequence<I...>) {
        if (args.size() != sizeof...(A))
            throw ContentError("expected " + std::to_string(sizeof...(A)) + " arguments, got " +
                               std::to_string(args.size()));
        std::tuple<std::decay_t<A>...> values;
        (FieldCodec<std::decay_t<A>>::Read(std::get<I>(values), args[I], context), ...);
        call(std::get<I>(values)...);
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
TypeBuilder<T> TypeRegistry::RegisterStatic(std::string name) {
    return RegisterRecord<T>(std::move(name));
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
