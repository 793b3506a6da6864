#include "engine/PersistentCall.hpp"

#include "engine/Component.hpp"
#include "engine/Exception.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/TypeRegistry.hpp"

namespace engine {
namespace {

template <typename F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException();
    }
}

Component* ComponentOfType(const SceneObject& target, const TypeInfo& type) {
    for (Component* c : target.GetComponents<Component>())
        if (c->type() == &type) return c;
    return nullptr;
}

// Makes one authored call; a call that cannot be made is one error line naming it.
void Make(const PersistentCall& call) {
    auto fail = [&](const std::string& why) { Log::Error("Call \"" + call.method + "\" not made: " + why); };
    SceneObject* target = call.target.get();
    if (!target) return fail("its target object is missing");
    const auto dot = call.method.rfind('.');
    if (dot == std::string::npos) return fail("expected \"Type.Method\"");
    const std::string typeName = call.method.substr(0, dot);
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) return fail("no registered type " + typeName);
    Component* component = ComponentOfType(*target, *type);
    if (!component) return fail("'" + target->name() + "' has no " + typeName);
    const MethodInfo* method = type->FindMethod(call.method.substr(dot + 1));
    if (!method) return fail(typeName + " has no operation " + call.method.substr(dot + 1));
    Guarded([&] { method->invoke(type->fromComponent(component), call.args); });
}

}  // namespace

void CallList::AddListener(const Action& listener) {
    if (listener) listeners_.push_back(listener);
}

void CallList::RemoveListener(const Action& listener) {
    std::erase(listeners_, listener);
}

void CallList::RemoveAllListeners() { listeners_.clear(); }

void CallList::Invoke() const {
    // Copies: a call may change this list.
    const auto calls = persistent_;
    const auto listeners = listeners_;
    for (const auto& call : calls) Make(call);
    for (const auto& listener : listeners) Guarded(listener);
}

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

nlohmann::json FieldCodec<CallList>::Write(const CallList& list) {
    return FieldCodec<std::vector<PersistentCall>>::Write(list.persistentCalls());
}

void FieldCodec<CallList>::Read(CallList& list, const nlohmann::json& json, ReadContext* context) {
    FieldCodec<std::vector<PersistentCall>>::Read(list.persistentCalls(), json, context);
}

}  // namespace engine
