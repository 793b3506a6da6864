#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature>
class Delegate;

/// A callable handle that compares equal as "the same function bound to the same target":
/// free functions by address, member functions by (instance, method), other callables
/// by identity of the stored callable (a copy of a delegate equals its original).
///
/// A call is one indirect call: a non-virtual member function is called straight through
/// its address with the instance as its first argument (the Itanium C++ ABI on x86-64);
/// callables and virtual members go through a stub that inlines them.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// Wraps a free function.
    Delegate(R (*function)(Args...)) {
        if (function == nullptr) return;
        StoreMethod(function);
        stub_ = &CallFree;
    }

    /// Binds a member function to an instance.
    template <typename T>
    Delegate(T* instance, R (T::*method)(Args...)) {
        Bind(instance, method, &CallMember<T, R (T::*)(Args...)>);
    }
    template <typename T>
    Delegate(const T* instance, R (T::*method)(Args...) const) {
        Bind(const_cast<T*>(instance), method, &CallMember<T, R (T::*)(Args...) const>);
    }

    /// Wraps any other callable; copies of the delegate share it and compare equal.
    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                          !std::is_pointer_v<std::decay_t<F>> &&
                                          !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                          std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    Delegate(F&& callable) {
        auto held = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
        instance_ = held.get();
        owned_ = std::move(held);
        stub_ = &CallOwned<std::decay_t<F>>;
    }

    /// Arguments are taken as the signature says, then passed on by reference.
    R operator()(Args... args) const {
        if (direct_ != nullptr) return direct_(instance_, std::forward<Args>(args)...);
        return stub_(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return stub_ != nullptr || direct_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.stub_ == b.stub_ && a.direct_ == b.direct_ && a.instance_ == b.instance_ && a.method_ == b.method_;
    }

    /// The bound instance (member functions and callables), or null for free functions.
    const void* Target() const { return instance_; }

private:
    using Stub = R (*)(const Delegate&, Args&&...);
    using Direct = R (*)(void*, Args...);
    struct Probe {
        void Method();
    };
    using MethodBytes = std::array<std::byte, sizeof(void (Probe::*)())>;

    template <typename P>
    void StoreMethod(P pointer) {
        static_assert(sizeof(P) <= sizeof(MethodBytes));
        std::memcpy(method_.data(), &pointer, sizeof(P));
    }
    template <typename P>
    P LoadMethod() const {
        P pointer;
        std::memcpy(&pointer, method_.data(), sizeof(P));
        return pointer;
    }
    template <typename T, typename M>
    void Bind(T* instance, M method, Stub stub) {
        if (instance == nullptr || method == nullptr) return;
        instance_ = instance;
        StoreMethod(method);
        direct_ = DirectAddress(method);
        if (direct_ == nullptr) stub_ = stub;
    }
    // A member pointer is (address, this adjustment), the address odd for a virtual function.
    // Only plain cases go direct: non-virtual, no adjustment, a result returned in registers.
    template <typename M>
    static Direct DirectAddress(M method) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        if constexpr (sizeof(M) == 2 * sizeof(std::uintptr_t) && (std::is_void_v<R> || std::is_scalar_v<R>)) {
            std::uintptr_t parts[2];
            std::memcpy(parts, &method, sizeof(parts));
            if ((parts[0] & 1) == 0 && parts[1] == 0) return reinterpret_cast<Direct>(parts[0]);
        }
#endif
        (void)method;
        return nullptr;
    }

    static R CallFree(const Delegate& d, Args&&... args) {
        return d.LoadMethod<R (*)(Args...)>()(std::forward<Args>(args)...);
    }
    template <typename T, typename M>
    static R CallMember(const Delegate& d, Args&&... args) {
        return (static_cast<T*>(d.instance_)->*d.LoadMethod<M>())(std::forward<Args>(args)...);
    }
    template <typename F>
    static R CallOwned(const Delegate& d, Args&&... args) {
        return (*static_cast<F*>(d.instance_))(std::forward<Args>(args)...);
    }

    Stub stub_ = nullptr;
    Direct direct_ = nullptr;
    void* instance_ = nullptr;
    MethodBytes method_{};
    std::shared_ptr<void> owned_;
};

/// A parameterless action, the framework's most common handler type.
using Action = Delegate<void()>;

}  // namespace engine
