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
/// A call is one indirect call with one pointer: a non-virtual member function is called
/// straight through its address with the instance as its first argument (the Itanium C++
/// ABI on x86-64); free functions, callables and other members go through a stub that
/// finds what to call from that pointer.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// Wraps a free function.
    Delegate(R (*function)(Args...)) {
        if (function == nullptr) return;
        StoreMethod(function);
        call_ = &CallFree;
        target_ = reinterpret_cast<void*>(function);
    }

    /// Binds a member function to an instance.
    template <typename T>
    Delegate(T* instance, R (T::*method)(Args...)) {
        Bind(instance, method);
    }
    template <typename T>
    Delegate(const T* instance, R (T::*method)(Args...) const) {
        Bind(const_cast<T*>(instance), method);
    }

    /// Wraps any other callable; copies of the delegate share it and compare equal.
    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                          !std::is_pointer_v<std::decay_t<F>> &&
                                          !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                          std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    Delegate(F&& callable) {
        auto held = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
        instance_ = target_ = held.get();
        owned_ = std::move(held);
        call_ = &CallOwned<std::decay_t<F>>;
    }

    /// What a call goes through: `function(target, args...)` calls the delegate. Valid while the
    /// delegate or a copy of it lives; a none delegate gives a null `function`.
    struct Thunk {
        R (*function)(void*, Args...) = nullptr;
        void* target = nullptr;
    };

    /// Arguments are taken as the signature says, then passed on.
    R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

    /// The (function, first argument) pair a call goes through.
    Thunk GetThunk() const { return {call_, target_}; }

    explicit operator bool() const { return call_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.call_ == b.call_ && a.instance_ == b.instance_ && a.method_ == b.method_;
    }

    /// The bound instance (member functions and callables), or null for free functions.
    const void* Target() const { return instance_; }

    /// Equal delegates hash equal: the hash reads what `==` compares.
    std::size_t Hash() const {
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(call_) * 0x9E3779B97F4A7C15ull ^
                          reinterpret_cast<std::uintptr_t>(instance_);
        for (std::size_t at = 0; at + sizeof(std::uint64_t) <= method_.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, method_.data() + at, sizeof(word));
            h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 29));  // the product's high bits reach the low ones
    }

private:
    using Call = R (*)(void*, Args...);
    struct Probe {
        void Method();
    };
    using MethodBytes = std::array<std::byte, sizeof(void (Probe::*)())>;

    template <typename P>
    void StoreMethod(P pointer) {
        static_assert(sizeof(P) <= sizeof(MethodBytes));
        std::memcpy(method_.data(), &pointer, sizeof(P));
    }
    // Members that cannot be called straight are held with their instance; copies share it.
    template <typename T, typename M>
    struct Bound {
        T* instance;
        M method;
    };

    template <typename T, typename M>
    void Bind(T* instance, M method) {
        if (instance == nullptr || method == nullptr) return;
        instance_ = target_ = instance;
        StoreMethod(method);
        call_ = DirectAddress(method);
        if (call_ != nullptr) return;
        auto held = std::make_shared<Bound<T, M>>(Bound<T, M>{instance, method});
        target_ = held.get();
        owned_ = std::move(held);
        call_ = &CallBound<T, M>;
    }
    // A member pointer is (address, this adjustment), the address odd for a virtual function.
    // Only plain cases go direct: non-virtual, no adjustment, a result returned in registers.
    template <typename M>
    static Call DirectAddress(M method) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        if constexpr (sizeof(M) == 2 * sizeof(std::uintptr_t) && (std::is_void_v<R> || std::is_scalar_v<R>)) {
            std::uintptr_t parts[2];
            std::memcpy(parts, &method, sizeof(parts));
            if ((parts[0] & 1) == 0 && parts[1] == 0) return reinterpret_cast<Call>(parts[0]);
        }
#endif
        (void)method;
        return nullptr;
    }

    static R CallFree(void* function, Args... args) {
        return reinterpret_cast<R (*)(Args...)>(function)(std::forward<Args>(args)...);
    }
    template <typename T, typename M>
    static R CallBound(void* bound, Args... args) {
        const auto& b = *static_cast<const Bound<T, M>*>(bound);
        return (b.instance->*b.method)(std::forward<Args>(args)...);
    }
    template <typename F>
    static R CallOwned(void* callable, Args... args) {
        return (*static_cast<F*>(callable))(std::forward<Args>(args)...);
    }

    Call call_ = nullptr;
    void* target_ = nullptr;  ///< what `call_` is given first
    void* instance_ = nullptr;
    MethodBytes method_{};
    std::shared_ptr<void> owned_;
};

/// A parameterless action, the framework's most common handler type.
using Action = Delegate<void()>;

}  // namespace engine
