#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

/// The state of one game: every class-level state (what a class keeps in its static members)
/// and the engine itself. The application owns the context; the class-level operations reach
/// the current one, so two contexts can live in one process, one current at a time. A state is
/// made on first use and freed with its context, latest made first: nothing survives it.
/// Switched on the main thread only; other threads may read the current one.
class Context {
public:
    /// Becomes the current context when there is none.
    Context();
    /// Frees every state, latest made first, with this context current while they go; then
    /// the current context is the one that was current before, or none.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The current context; throws `std::logic_error` when there is none.
    static Context& Current();
    static bool HasCurrent() { return current_.load(std::memory_order_relaxed) != nullptr; }
    /// Makes `context` (or none) current and answers the one that was.
    static Context* SetCurrent(Context* context);

    /// The current context's one `State`, made on first use: value-initialised, or from
    /// `init()` when given (it may read other state).
    template <typename State, typename... Init>
    static State& Of(Init... init) {
        static_assert(sizeof...(Init) <= 1, "one initialiser at most");
        const std::size_t id = IdOf<State>();
        Context& context = Current();
        if (id < context.slots_.size() && context.slots_[id]) return *static_cast<State*>(context.slots_[id]);
        State* made = new State(init()...);
        context.Adopt(id, made, [](void* state) { delete static_cast<State*>(state); });
        return *made;
    }
    /// Makes this context current while the scope lives, then the one before it again.
    class Scope {
    public:
        explicit Scope(Context& context) : previous_(SetCurrent(&context)) {}
        ~Scope() { SetCurrent(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Context* previous_;
    };

private:
    using Destroy = void (*)(void*);
    struct Made {
        std::size_t id;
        void* state;
        Destroy destroy;
    };

    static std::size_t NextId();
    template <typename State>
    static std::size_t IdOf() {
        static const std::size_t id = NextId();
        return id;
    }
    void Adopt(std::size_t id, void* state, Destroy destroy);

    static inline std::atomic<Context*> current_{nullptr};
    Context* previous_ = nullptr;  // current when this one was made
    std::vector<void*> slots_;     // by state id; null until made
    std::vector<Made> made_;       // in the order made
};

}  // namespace engine
