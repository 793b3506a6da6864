#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <type_traits>

namespace engine {

/// Identity of a live engine object: a slot and the slot's generation when it was made.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 never names a live object
    friend bool operator==(ObjectId, ObjectId) = default;
};

/// Base of everything the engine owns (scene objects and components). Weak references
/// (`Ref<T>`) find an object through its id and read as none once it is gone.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }

    /// Looks up a live object; null when the id is stale.
    static Object* Find(ObjectId id);

protected:
    Object();

private:
    ObjectId id_;
};

/// A weak reference to an engine object, checked by generation on every access.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The object, or null once it has been destroyed.
    T* get() const { return static_cast<T*>(Object::Find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectId id_;
};

}  // namespace engine
