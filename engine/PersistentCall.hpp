#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Delegate.hpp"
#include "engine/FieldCodecRefs.hpp"
#include "engine/Object.hpp"

namespace engine {

class SceneObject;

/// A call authored in content: an operation of a registered component type on an object.
struct PersistentCall {
    Ref<SceneObject> target;
    std::string method;  ///< "Type.Method"
    std::vector<nlohmann::json> args;
};

namespace detail {
/// Makes one authored call. A call without authored arguments to an operation that takes
/// as many as the event carries gets the event's values. A call that cannot be made or
/// throws is one logged line.
void MakeCall(const PersistentCall& call, const std::vector<nlohmann::json>& eventValues);
/// Calls `listener`; an exception is logged.
void GuardedCall(const std::function<void()>& listener);
/// Reads an authored call list for an event carrying `eventArity` values. Each call must
/// name a registered operation ("Type.Method") of a component its target carries, with as
/// many arguments as it takes (none: the event's values, when it takes that many); else
/// ContentError naming every bad call, and `calls` keeps its value.
void ReadCalls(std::vector<PersistentCall>& calls, const nlohmann::json& json, ReadContext* context,
               std::size_t eventArity);
}  // namespace detail

/// What a content event (a button's click, a toggle's change) calls with its values:
/// authored calls, then listeners added at run time. A call that cannot be made or throws
/// is logged and the rest still run.
template <typename... Args>
class CallListOf {
public:
    using Listener = Delegate<void(Args...)>;

    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

    void AddListener(const Listener& listener) {
        if (listener) listeners_.push_back(listener);
    }
    /// Removes every listener equal to `listener`.
    void RemoveListener(const Listener& listener) { std::erase(listeners_, listener); }
    /// Removes the run-time listeners; authored calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    /// Makes the authored calls in order, then calls the listeners in the order they were added.
    void Invoke(Args... args) const {
        // Copies: a call may change this list.
        const auto calls = persistent_;
        const auto listeners = listeners_;
        const std::vector<nlohmann::json> values{FieldCodec<std::decay_t<Args>>::Write(args)...};
        for (const auto& call : calls) detail::MakeCall(call, values);
        for (const auto& listener : listeners) detail::GuardedCall([&] { listener(args...); });
    }

private:
    std::vector<PersistentCall> persistent_;
    std::vector<Listener> listeners_;
};

/// The parameterless call list (a button's click).
using CallList = CallListOf<>;

/// Authored as {"target": id, "method": "Type.Method", "args": [...]}.
template <>
struct FieldCodec<PersistentCall> {
    static nlohmann::json Write(const PersistentCall& call);
    static void Read(PersistentCall& call, const nlohmann::json& json, ReadContext* context);
};

/// Authored as a list of calls, checked as they are read; writing keeps the listeners out
/// (they are not content).
template <typename... Args>
struct FieldCodec<CallListOf<Args...>> {
    static nlohmann::json Write(const CallListOf<Args...>& list) {
        return FieldCodec<std::vector<PersistentCall>>::Write(list.persistentCalls());
    }
    static void Read(CallListOf<Args...>& list, const nlohmann::json& json, ReadContext* context) {
        detail::ReadCalls(list.persistentCalls(), json, context, sizeof...(Args));
    }
};

}  // namespace engine
