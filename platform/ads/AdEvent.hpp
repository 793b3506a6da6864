#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/Delegate.hpp"

namespace platform::ads {

/// A multicast callback of the SDK: handlers in the order added, a handler added twice is
/// called twice, removal takes the last equal one. Raised on the SDK's callback thread, so the
/// list is guarded: handlers may be added or removed on any thread meanwhile.
template <typename... Args>
class AdEvent {
public:
    using Handler = engine::Delegate<void(Args...)>;

    AdEvent& operator+=(const Handler& handler) {
        std::lock_guard guard(lock_);
        if (handler) handlers_.push_back(handler);
        return *this;
    }
    AdEvent& operator-=(const Handler& handler) {
        std::lock_guard guard(lock_);
        const auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
        return *this;
    }
    int Count() const {
        std::lock_guard guard(lock_);
        return static_cast<int>(handlers_.size());
    }

    /// Calls a snapshot of the handlers, so that they may add or remove handlers meanwhile.
    void Invoke(Args... args) const {
        for (const auto& handler : Snapshot()) handler(args...);
    }

private:
    std::vector<Handler> Snapshot() const {
        std::lock_guard guard(lock_);
        return handlers_;
    }

    mutable std::mutex lock_;
    std::vector<Handler> handlers_;
};

}  // namespace platform::ads
