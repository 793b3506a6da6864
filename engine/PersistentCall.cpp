#include "engine/PersistentCall.hpp"

#include "engine/Component.hpp"
#include "engine/Exception.hpp"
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

void MakeCall(const PersistentCall& call, const std::vector<nlohmann::json>& eventValues) {
    auto fail = [&](const std::string& why) { Log::Error("Call \"" + call.method + "\" not made: " + why); };
    SceneObject* target = call.target.get();
    if (!target) return fail("its target object is missing");
    const auto dot = call.method.rfind('.');
    if (dot == std::string::npos) return fail("expected \"Type.Method\"");
    const std::string typeName = call.method.substr(0, dot);
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) return fail("no registered type " + typeName);
    Component* component = target->GetComponent(*type);
    if (!component) return fail("'" + target->name() + "' has no " + typeName);
    const MethodInfo* method = type->FindMethod(call.method.substr(dot + 1));
    if (!method) return fail(typeName + " has no operation " + call.method.substr(dot + 1));
    const bool dynamic = call.args.empty() && method->arity == eventValues.size();
    GuardedCall([&] { method->invoke(type->fromComponent(component), dynamic ? eventValues : call.args, nullptr); });
}

}  // namespace detail

nlohmann::json FieldCodec<PersistentCall>::Write(const PersistentCall& call) {
    return {{"target", FieldCodec<Ref<SceneObject>>::Write(call.target)},
            {"method", call.method},
            {"args", call.args}};
}

void FieldCodec<PersistentCall>::Read(PersistentCall& call, const nlohmann::json& json, ReadContext* context) {
    if (!json.is_object()) throw ContentError("a call is an object with \"target\" and \"method\"");
    if (!json.contains("method") || !json["method"].is_string())
        throw ContentError("a call needs a \"method\" (\"Type.Method\")");
    PersistentCall read;
    read.method = json["method"].get<std::string>();
    if (read.method.find('.') == std::string::npos)
        throw ContentError("a call's method is \"Type.Method\", got \"" + read.method + "\"");
    FieldCodec<Ref<SceneObject>>::Read(read.target, json.value("target", nlohmann::json()), context);
    if (json.contains("args")) {
        if (!json["args"].is_array()) throw ContentError("a call's \"args\" is a list");
        read.args.assign(json["args"].begin(), json["args"].end());
    }
    call = std::move(read);
}

}  // namespace engine
