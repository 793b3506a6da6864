/*
 * Keeps the defined classes and the recorded calls in the current context and routes calls to
 * them. JavaClass and JavaObject look a class up through Find, record the call and then hand it to
 * a function of the definition or to the instance. The record comes before the check for an absent
 * function, so a call that throws for that reason is still listed, whereas an unknown class throws
 * first and leaves no record.
 */
#include "platform/java/JavaBridge.hpp"

#include <map>

#include "engine/Application.hpp"
#include "engine/Context.hpp"

namespace platform::java {

namespace {

struct BridgeState {
    std::map<std::string, JavaClassDefinition> classes;
    std::vector<JavaCall> calls;
};

BridgeState& bridge() { return engine::Context::Of<BridgeState>(); }

[[noreturn]] void ThrowMissing(const std::string& what, const std::string& name) {
    throw JavaException(what + " not found: " + name);
}

}  // namespace

void JavaBridge::DefineClass(const std::string& name, JavaClassDefinition definition) {
    bridge().classes[name] = std::move(definition);
}

void JavaBridge::RemoveClass(const std::string& name) { bridge().classes.erase(name); }

bool JavaBridge::HasClass(const std::string& name) {
    return engine::Application::platform() == engine::RuntimePlatform::Android &&
           bridge().classes.count(name) != 0;
}

const std::vector<JavaCall>& JavaBridge::Calls() { return bridge().calls; }

std::size_t JavaBridge::CountCalls(const std::string& className, const std::string& method) {
    std::size_t count = 0;
    for (const auto& call : bridge().calls) count += call.className == className && call.method == method;
    return count;
}

void JavaBridge::ClearCalls() { bridge().calls.clear(); }

const JavaClassDefinition& JavaBridge::Find(const std::string& name) {
    // HasClass is also false off Android, so even a defined class is reported as not found there;
    // past this check at() finds its entry.
    if (!HasClass(name)) ThrowMissing("class", name);
    return bridge().classes.at(name);
}

void JavaBridge::Record(JavaCall call) { bridge().calls.push_back(std::move(call)); }

// name_ is declared before definition_ and so is set first, which lets Find use it. The pointer
// leads into the class map: redefining the class changes what this handle calls, and the handle
// must not be used once the class is removed.
JavaClass::JavaClass(std::string name) : name_(std::move(name)), definition_(&JavaBridge::Find(name_)) {}

JavaValue JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const {
    JavaBridge::Record({name_, method, args});
    if (!definition_->callStatic) ThrowMissing("static method", name_ + "." + method);
    return definition_->callStatic(method, args);
}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    // The field's name goes in the method slot, so CountCalls can count reads too.
    JavaBridge::Record({name_, field, {}});
    if (!definition_->getStatic) ThrowMissing("static field", name_ + "." + field);
    return definition_->getStatic(field);
}

JavaObject::JavaObject(const std::string& className, const JavaArgs& args) {
    const auto& definition = JavaBridge::Find(className);
    JavaBridge::Record({className, "<init>", args});
    if (!definition.construct) ThrowMissing("constructor", className);
    instance_ = definition.construct(args);
    if (!instance_) throw JavaException("constructor of " + className + " returned null");
}

JavaObject JavaObject::From(const JavaValue& value) {
    auto instance = JavaAs<std::shared_ptr<JavaInstance>>(value);
    // A null pointer of the object type passes JavaAs, so it is refused here; Call dereferences
    // instance_ without a check.
    if (!instance) throw JavaException("null Java object");
    return JavaObject(std::move(instance));
}

JavaValue JavaObject::Call(const std::string& method, const JavaArgs& args) const {
    JavaBridge::Record({instance_->className(), method, args});
    return instance_->Call(method, args);
}

}  // namespace platform::java
