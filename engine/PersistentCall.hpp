#pragma once

#include <string>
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

/// What a button's click (or any content event) calls: authored calls, then listeners added
/// at run time. A call that cannot be made or throws is logged and the rest still run.
class CallList {
public:
    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

    void AddListener(const Action& listener);
    /// Removes every listener equal to `listener`.
    void RemoveListener(const Action& listener);
    /// Removes the run-time listeners; authored calls stay.
    void RemoveAllListeners();
    std::size_t listenerCount() const { return listeners_.size(); }

    /// Makes the authored calls in order, then calls the listeners in the order they were added.
    void Invoke() const;

private:
    std::vector<PersistentCall> persistent_;
    std::vector<Action> listeners_;
};

/// Authored as {"target": id, "method": "Type.Method", "args": [...]}.
template <>
struct FieldCodec<PersistentCall> {
    static nlohmann::json Write(const PersistentCall& call);
    static void Read(PersistentCall& call, const nlohmann::json& json, ReadContext* context);
};

/// Authored as a list of calls; writing keeps the listeners out (they are not content).
template <>
struct FieldCodec<CallList> {
    static nlohmann::json Write(const CallList& list);
    static void Read(CallList& list, const nlohmann::json& json, ReadContext* context);
};

}  // namespace engine
