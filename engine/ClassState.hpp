#pragma once

#include <optional>

namespace engine {

/// Class-level state (what a class keeps in its static members) held in one place per class, so
/// that all of it can go back to its initial value: a torn-down world leaves nothing behind, and
/// a whole test binary runs in one process. Main thread only.
class ClassState {
public:
    using Reset = void (*)();

    /// The one `State` of a class, made on first use after start or a reset: value-initialised,
    /// or from `init()` when given (it may read other state).
    template <typename State, typename... Init>
    static State& Of(Init... init) {
        static_assert(sizeof...(Init) <= 1, "one initialiser at most");
        auto& slot = Slot<State>::value;
        if (!slot) {
            slot.emplace(init()...);
            [[maybe_unused]] static const bool registered = Register(&Forget<State>);
        }
        return *slot;
    }
    /// Registers a reset of state kept elsewhere (emptied in place); answers true, so that it
    /// can initialise a static flag.
    static bool Register(Reset reset);
    /// Puts every state back to its initial value, latest registered first, releasing the
    /// handlers it holds.
    static void ResetAll();

private:
    template <typename State>
    struct Slot {
        static inline std::optional<State> value;
    };
    template <typename State>
    static void Forget() {
        Slot<State>::value.reset();
    }
};

}  // namespace engine
