/*
 * Turns calls authored as JSON into calls on live components. Reading parses each entry, binds it
 * to a type, operation and component, and checks its argument count, so bad content is reported
 * when it is read. MakeCall binds again on each invocation, because the target or its component
 * may have gone since. Binding problems travel as ContentError, which ReadCalls gathers and
 * MakeCall logs.
 */
#include "engine/PersistentCall.hpp"

#include "engine/Component.hpp"
#include "engine/Exception.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {

namespace detail {

void GuardedCall(const std::function<void()>& listener) {
    try {
        listener();
    } catch (...) {
        Log::CurrentException();
    }
}

namespace {

// Holds raw pointers, so it is used right after Bind and not stored; Bind throws rather than
// return one with a null member.
struct Bound {
    const TypeInfo* type = nullptr;
    Component* component = nullptr;
    const MethodInfo* method = nullptr;
};

// The operation a call names and the component it runs on; ContentError when there is none.
Bound Bind(const PersistentCall& call) {
    SceneObject* target = call.target.get();
    if (!target) throw ContentError("its target object is missing");
    // The last dot splits the name, so the type part may contain dots: "a.B.Run" gives type "a.B"
    // and operation "Run".
    const auto dot = call.method.rfind('.');
    if (dot == std::string::npos) throw ContentError("expected \"Type.Method\"");
    const std::string typeName = call.method.substr(0, dot);
    Bound bound;
    bound.type = TypeRegistry::Find(typeName);
    if (!bound.type) throw ContentError("no registered type " + typeName);
    bound.method = bound.type->FindMethod(call.method.substr(dot + 1));
    if (!bound.method) throw ContentError(typeName + " has no operation " + call.method.substr(dot + 1));
    bound.component = target->GetComponent(*bound.type);
    if (!bound.component) throw ContentError("'" + target->name() + "' has no " + typeName);
    return bound;
}

// Without authored arguments a call gets the event's values when it takes that many.
bool TakesEventValues(const PersistentCall& call, const MethodInfo& method, std::size_t eventArity) {
    // For an event carrying one value, a call without arguments passes that value to a
    // one-argument operation, while a zero-argument operation runs with none.
    return call.args.empty() && method.arity == eventArity;
}

void CheckArity(const PersistentCall& call, const MethodInfo& method, std::size_t eventArity) {
    // With an event of one value, a two-argument operation needs exactly two authored arguments;
    // an empty list is refused because one value cannot fill two.
    if (call.args.size() == method.arity || TakesEventValues(call, method, eventArity)) return;
    std::string given = std::to_string(call.args.size());
    if (call.args.empty()) given = "none (its event gives " + std::to_string(eventArity) + ")";
    throw ContentError("takes " + std::to_string(method.arity) + " arguments, given " + given);
}

}  // namespace

void MakeCall(const PersistentCall& call, const std::vector<nlohmann::json>& eventValues) {
    Bound bound;
    // Only binding is covered here, so its log line can name the call; what the operation itself
    // throws is caught by GuardedCall.
    try {
        bound = Bind(call);
    } catch (const ContentError& e) {
        return Log::Error("Call \"" + call.method + "\" not made: " + e.what());
    }
    const bool dynamic = TakesEventValues(call, *bound.method, eventValues.size());
    GuardedCall([&] {
        bound.method->invoke(bound.type->fromComponent(bound.component), dynamic ? eventValues : call.args, nullptr);
    });
}

void ReadCalls(std::vector<PersistentCall>& calls, const nlohmann::json& json, ReadContext* context,
               std::size_t eventArity) {
    if (!json.is_array()) throw ContentError("expected a list of calls, got " + JsonText::Excerpt(json));
    // Entries are parsed aside and moved over only after all of them pass.
    std::vector<PersistentCall> read(json.size());
    std::string problems;
    for (std::size_t i = 0; i < json.size(); ++i) {
        try {
            FieldCodec<PersistentCall>::Read(read[i], json[i], context);
            // Binding needs the live target, so the object and its component must exist before the
            // list is read.
            CheckArity(read[i], *Bind(read[i]).method, eventArity);
        } catch (const ContentError& e) {
            // On an entry that is not an object, find returns end, so the message carries just the
            // index, as in "call 2: ...".
            const auto method = json[i].find("method");
            const std::string named = method != json[i].end() && method->is_string() ? " " + method->dump() : "";
            problems += (problems.empty() ? "" : "; ") + ("call " + std::to_string(i) + named + ": " + e.what());
        }
    }
    if (!problems.empty()) throw ContentError(problems);
    calls = std::move(read);
}

}  // namespace detail

nlohmann::json FieldCodec<PersistentCall>::Write(const PersistentCall& call) {
    return {{"target", FieldCodec<Ref<SceneObject>>::Write(call.target)},
            {"method", call.method},
            {"args", call.args}};
}

// Checks the form alone; whether the type and operation exist is left to Bind.
void FieldCodec<PersistentCall>::Read(PersistentCall& call, const nlohmann::json& json, ReadContext* context) {
    if (!json.is_object()) throw ContentError("a call is an object with \"target\" and \"method\"");
    if (!json.contains("method") || !json["method"].is_string())
        throw ContentError("a call needs a \"method\" (\"Type.Method\")");
    // Filled aside, so a throw partway leaves `call` as it was.
    PersistentCall read;
    read.method = json["method"].get<std::string>();
    if (read.method.find('.') == std::string::npos)
        throw ContentError("a call's method is \"Type.Method\", got \"" + read.method + "\"");
    // An absent "target" is passed on as JSON null.
    FieldCodec<Ref<SceneObject>>::Read(read.target, json.value("target", nlohmann::json()), context);
    if (json.contains("args")) {
        if (!json["args"].is_array()) throw ContentError("a call's \"args\" is a list");
        read.args.assign(json["args"].begin(), json["args"].end());
    }
    call = std::move(read);
}

}  // namespace engine
