#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Delegate.hpp"
#include "engine/Log.hpp"
#include "foundation/events/CatchedException.hpp"
#include "foundation/events/PositionIndex.hpp"

namespace ZUV {

// Only function signatures make an event; anything else is refused at compile time.
template <typename Signature>
class SafeEvent {
    static_assert(std::is_function_v<Signature>, "Supported Delegate types only.");
};

/// An ordered, duplicate-free list of handlers whose invocation survives handlers that
/// throw: a failing handler is logged with the prefix "SafeEvent" and dropped.
///
/// A default-constructed event is absent, like an unset event field: `+=` of a handler
/// creates it, `-=` leaves an absent event absent, and it reads as true only when it exists
/// and has handlers. `+=` and `-=` take constant amortised time. Main thread only.
template <typename R, typename... Args>
class SafeEvent<R(Args...)> {
public:
    using Handler = engine::Delegate<R(Args...)>;

    /// An absent event.
    SafeEvent() = default;
    /// An existing event holding `call`, or empty when `call` is none.
    SafeEvent(const Handler& call) : exists_(true) { *this += call; }
    SafeEvent(SafeEvent&&) = default;
    /// Not during a walk of this event, as it must not be destroyed then either.
    SafeEvent& operator=(SafeEvent&&) = default;

    /// Appends `call` unless an equal handler is listed; a none `call` changes nothing.
    SafeEvent& operator+=(const Handler& call);
    /// Removes the equal handler, if listed; an emptied event still exists.
    SafeEvent& operator-=(const Handler& call);
    /// The event exists and has at least one handler.
    explicit operator bool() const { return Count() > 0; }
    /// The event has been created (by construction or by `+=`).
    bool exists() const { return exists_; }

    /// Calls every handler in order; a handler may remove itself during its call.
    void Invoke(Args... args);
    /// Calls every handler once and empties the event; handlers added meanwhile stay.
    void InvokeAndClear(Args... args);
    void Clear();
    int Count() const { return static_cast<int>(calls_.size() - removed_); }
    /// A snapshot of the handlers in order.
    std::vector<Handler> CopyToList() const;
    /// A snapshot of the handlers in order.
    std::vector<Handler> GetInvocationList() const { return CopyToList(); }

private:
    using Thunk = typename Handler::Thunk;

    /// Logs the exception being handled; called from inside a catch block. A throw of something
    /// that is not an exception carries no message, so `unknownFailure` stands for it.
    static void ReportFailure(std::string_view unknownFailure);
    /// Reports the failure being handled of the handler at `at` and drops that handler.
    void DropFailed(std::size_t at);
    /// What a removed handler's call becomes: the walk calls it without a test.
    static R Skip(void*, Args...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }
    bool Listed(std::size_t at) const { return calls_[at].function != &Skip; }
    /// Whether the handler at `p` is listed and equal to `call`: what the index asks.
    bool Holds(std::uint32_t p, const Handler& call) const { return Listed(p) && handlers_[p] == call; }
    /// The position of the listed handler equal to `call`, or the list's size.
    std::size_t Locate(const Handler& call);
    /// Files the first `count` handlers afresh in the index, a removed one among them harmlessly.
    void Refile(std::size_t count) {
        index_.Refile(static_cast<std::uint32_t>(count), [&](std::uint32_t p) { return handlers_[p].Hash(); });
    }
    void MarkRemoved(std::size_t at);
    /// Ends the outermost walk, sweeping out marked entries.
    void EndWalk();
    void Sweep();

    // The walk reads only `calls_`, how each of `handlers_` is called, 16 bytes a handler.
    // Removal turns the call into `Skip` instead of closing the gap, so that the walk's positions
    // stay valid and a handler is never destroyed while it runs; marked entries go after the
    // walk, or outside one once they are three times the listed ones. `index_` finds a listed
    // handler; a marked one stays filed there until the sweep.
    std::vector<Thunk> calls_;
    std::vector<Handler> handlers_;
    PositionIndex index_;
    std::size_t removed_ = 0;
    std::size_t front_ = 0;  ///< no listed handler sits before it
    bool walking_ = false;  ///< a walk is under way (nested ones included)
    bool exists_ = false;
};

template <typename R, typename... Args>
SafeEvent<R(Args...)>& SafeEvent<R(Args...)>::operator+=(const Handler& call) {
    if (!call) return *this;
    exists_ = true;
    handlers_.push_back(call);
    try {
        calls_.push_back(handlers_.back().GetThunk());
        // One probe tells a duplicate and files the new handler.
        const auto at = static_cast<std::uint32_t>(handlers_.size() - 1);
        if (index_.Full()) Refile(at);
        if (index_.FindOrInsert(call.Hash(), at, [&](std::uint32_t p) { return Holds(p, call); }) ==
            PositionIndex::kNone)
            return *this;
    } catch (...) {
        if (calls_.size() == handlers_.size()) calls_.pop_back();
        handlers_.pop_back();
        throw;
    }
    calls_.pop_back();  // already listed
    handlers_.pop_back();
    return *this;
}

template <typename R, typename... Args>
SafeEvent<R(Args...)>& SafeEvent<R(Args...)>::operator-=(const Handler& call) {
    if (!call) return *this;
    const std::size_t at = Locate(call);
    if (at == handlers_.size()) return *this;
    MarkRemoved(at);
    if (walking_) return *this;
    // Outside a walk the handler goes at once, as if the gap were closed.
    handlers_[at] = Handler();
    if (removed_ > 3 * (calls_.size() - removed_)) Sweep();
    return *this;
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::Clear() {
    index_.Clear();
    if (!walking_) {
        calls_.clear();
        handlers_.clear();
        removed_ = 0;
        front_ = 0;
        return;
    }
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (Listed(i)) MarkRemoved(i);
}

template <typename R, typename... Args>
std::vector<typename SafeEvent<R(Args...)>::Handler> SafeEvent<R(Args...)>::CopyToList() const {
    std::vector<Handler> copy;
    copy.reserve(Count());
    for (std::size_t i = 0; i < handlers_.size(); ++i)
        if (Listed(i)) copy.push_back(handlers_[i]);
    return copy;
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::ReportFailure(std::string_view unknownFailure) {
    try {
        throw;
    } catch (const std::exception& e) {
        CatchedException::Log("SafeEvent", e);
    } catch (...) {
        engine::Log::Error(std::string(unknownFailure) + "unknown exception");
    }
}

// Declared inline so that, like the members defined in the class, it is inlined where the
// event is raised: the walk is a few instructions per handler.
template <typename R, typename... Args>
inline void SafeEvent<R(Args...)>::Invoke(Args... args) {
    // Handlers added during the walk wait for the next invocation.
    const std::size_t count = calls_.size();
    // Only the outermost walk ends the walking: the flag is set and cleared with constants, so
    // one invocation never waits on the last one's store.
    const bool nested = walking_;
    walking_ = true;
    const Thunk* first = calls_.data();
    const Thunk* last = first + count;
    for (const Thunk* call = first; call != last; ++call) {
        try {
            call->function(call->target, args...);
        } catch (...) {
            DropFailed(static_cast<std::size_t>(call - first));
        }
        // A handler that subscribes may have moved the list.
        if (calls_.data() != first) [[unlikely]] {
            call = calls_.data() + (call - first);
            first = calls_.data();
            last = first + count;
        }
    }
    if (!nested) EndWalk();
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::DropFailed(std::size_t at) {
    ReportFailure("SafeEvent remove with TargetInvocationException: ");
    // The handler may have removed itself before it failed.
    if (Listed(at)) MarkRemoved(at);
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::InvokeAndClear(Args... args) {
    if (Count() == 0) return;
    // The handlers are taken out first: whatever subscribes during the calls stays for next time.
    const std::vector<Handler> taken = CopyToList();
    Clear();
    for (const Handler& handler : taken) {
        try {
            handler(args...);
        } catch (...) {
            ReportFailure("SafeEvent TargetInvocationException: ");
        }
    }
}

template <typename R, typename... Args>
std::size_t SafeEvent<R(Args...)>::Locate(const Handler& call) {
    // Handlers mostly go first come or last come: those two are tried before the index.
    while (front_ < calls_.size() && !Listed(front_)) ++front_;
    if (front_ < calls_.size() && handlers_[front_] == call) return front_;
    const std::size_t last = calls_.size() - 1;
    if (!calls_.empty() && Holds(static_cast<std::uint32_t>(last), call)) return last;
    const std::uint32_t at = index_.Find(call.Hash(), [&](std::uint32_t p) { return Holds(p, call); });
    return at == PositionIndex::kNone ? handlers_.size() : at;
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::MarkRemoved(std::size_t at) {
    calls_[at].function = &Skip;
    ++removed_;
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::EndWalk() {
    walking_ = false;
    if (removed_ != 0) Sweep();
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::Sweep() {
    // Positions move, and the index is filed afresh; the sweep comes after at least as many
    // removals as it keeps handlers, or after a walk that read them all.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (!Listed(i)) continue;
        if (kept != i) {
            calls_[kept] = calls_[i];
            handlers_[kept] = std::move(handlers_[i]);
        }
        ++kept;
    }
    calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(kept), calls_.end());
    handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(kept), handlers_.end());
    Refile(kept);
    removed_ = 0;
    front_ = 0;
}

}  // namespace ZUV
