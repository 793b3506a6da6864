#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Delegate.hpp"
#include "engine/Log.hpp"
#include "foundation/utils/Utils.hpp"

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
/// and has handlers. Main thread only.
template <typename R, typename... Args>
class SafeEvent<R(Args...)> {
public:
    using Handler = engine::Delegate<R(Args...)>;

    /// An absent event.
    SafeEvent() = default;
    /// An existing event holding `call`, or empty when `call` is none.
    SafeEvent(const Handler& call) : exists_(true) {
        if (call) list_.push_back({call});
    }
    SafeEvent(SafeEvent&&) = default;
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
    int Count() const { return static_cast<int>(list_.size() - removed_); }
    /// A snapshot of the handlers in order.
    std::vector<Handler> CopyToList() const;
    /// A snapshot of the handlers in order.
    std::vector<Handler> GetInvocationList() const { return CopyToList(); }

private:
    // Removal during a walk only marks the entry, so that the walk's positions stay valid
    // and a handler is never destroyed while it runs; marked entries go after the walk.
    struct Entry {
        Handler handler;
        bool removed = false;
    };

    static bool Call(const Handler& handler, std::string_view unknownFailure, Args&... args);
    void MarkRemoved(Entry& entry);
    /// Ends a walk begun at `depth` (0: the outermost), sweeping out marked entries.
    void EndWalk(int depth);

    std::vector<Entry> list_;
    std::size_t removed_ = 0;
    int walking_ = 0;
    bool exists_ = false;
};

template <typename R, typename... Args>
SafeEvent<R(Args...)>& SafeEvent<R(Args...)>::operator+=(const Handler& call) {
    if (!call) return *this;
    exists_ = true;
    const bool listed =
        std::any_of(list_.begin(), list_.end(), [&](const Entry& e) { return !e.removed && e.handler == call; });
    if (!listed) list_.push_back({call});
    return *this;
}

template <typename R, typename... Args>
SafeEvent<R(Args...)>& SafeEvent<R(Args...)>::operator-=(const Handler& call) {
    auto it = std::find_if(list_.begin(), list_.end(), [&](const Entry& e) { return !e.removed && e.handler == call; });
    if (it == list_.end()) return *this;
    if (walking_ > 0) MarkRemoved(*it);
    else list_.erase(it);
    return *this;
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::Clear() {
    if (walking_ == 0) {
        list_.clear();
        removed_ = 0;
        return;
    }
    for (Entry& e : list_)
        if (!e.removed) MarkRemoved(e);
}

template <typename R, typename... Args>
std::vector<typename SafeEvent<R(Args...)>::Handler> SafeEvent<R(Args...)>::CopyToList() const {
    std::vector<Handler> copy;
    copy.reserve(list_.size());
    for (const Entry& e : list_)
        if (!e.removed) copy.push_back(e.handler);
    return copy;
}

// True when the handler returned; a failure is logged. A throw of something that is not an
// exception carries no message, so `unknownFailure` stands for it.
template <typename R, typename... Args>
bool SafeEvent<R(Args...)>::Call(const Handler& handler, std::string_view unknownFailure, Args&... args) {
    try {
        handler(args...);
        return true;
    } catch (const std::exception& e) {
        Utils::LogException(e, "SafeEvent");
    } catch (...) {
        engine::Log::Error(std::string(unknownFailure) + "unknown exception");
    }
    return false;
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::Invoke(Args... args) {
    // Handlers added during the walk wait for the next invocation.
    const std::size_t count = list_.size();
    // The depth is restored rather than counted down: one fewer memory round trip per call.
    const int depth = walking_;
    walking_ = depth + 1;
    for (std::size_t i = 0; i < count && i < list_.size(); ++i) {
        if (list_[i].removed) continue;
        if (!Call(list_[i].handler, "SafeEvent remove with TargetInvocationException: ", args...) &&
            !list_[i].removed)
            MarkRemoved(list_[i]);
    }
    EndWalk(depth);
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::InvokeAndClear(Args... args) {
    if (Count() == 0) return;
    // The handlers are taken out first: whatever subscribes during the calls stays for next time.
    const std::vector<Handler> taken = CopyToList();
    Clear();
    for (const Handler& handler : taken) Call(handler, "SafeEvent TargetInvocationException: ", args...);
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::MarkRemoved(Entry& entry) {
    entry.removed = true;
    ++removed_;
}

template <typename R, typename... Args>
void SafeEvent<R(Args...)>::EndWalk(int depth) {
    walking_ = depth;
    if (depth > 0 || removed_ == 0) return;
    std::erase_if(list_, [](const Entry& e) { return e.removed; });
    removed_ = 0;
}

}  // namespace ZUV
