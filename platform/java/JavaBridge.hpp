#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform::java {

class JavaProxy;
class JavaInstance;

/// A value crossing the bridge: nothing (Java null or void), a flag, a whole number, a real
/// number, a text, a Java long[], a Java object, or a listener the game implements.
using JavaValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<std::int64_t>,
                               std::shared_ptr<JavaInstance>, std::shared_ptr<JavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

/// A failed Java call: the class or method does not exist, or the Java side threw.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A Java interface implemented on the game's side (a listener): the Java side calls its
/// methods by name, on its own thread.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    const std::string& interfaceName() const { return interfaceName_; }
    /// One call from the Java side; a method the listener does not know is ignored.
    virtual JavaValue Invoke(const std::string& method, const JavaArgs& args) = 0;

private:
    std::string interfaceName_;
};

/// The Java side of one object: what its methods do. Stand-ins derive from it.
class JavaInstance {
public:
    explicit JavaInstance(std::string className) : className_(std::move(className)) {}
    virtual ~JavaInstance() = default;
    const std::string& className() const { return className_; }
    /// One method call; throws JavaException for a method the object does not have.
    virtual JavaValue Call(const std::string& method, const JavaArgs& args) = 0;

private:
    std::string className_;
};

/// The Java side of one class: its static methods, fields and constructor. An empty member
/// means the class has none (a call throws JavaException).
struct JavaClassDefinition {
    std::function<JavaValue(const std::string& method, const JavaArgs& args)> callStatic;
    std::function<JavaValue(const std::string& field)> getStatic;
    std::function<std::shared_ptr<JavaInstance>(const JavaArgs& args)> construct;
};

/// One call that crossed the bridge, as recorded for tests and sessions.
struct JavaCall {
    std::string className;
    std::string method;  ///< "<init>" for a constructor, the field's name for a static read
    JavaArgs args;
};

/// The phone's Java side as the game reaches it: classes defined by the stand-ins (plug-ins and
/// the system classes the game uses), reachable only when the running platform is Android.
/// Every call is recorded. Main thread only; state lives in the current context.
class JavaBridge {
public:
    /// Puts `name` on the Java side (replacing an earlier definition).
    static void DefineClass(const std::string& name, JavaClassDefinition definition);
    static void RemoveClass(const std::string& name);
    /// True when `name` is defined and the platform is Android.
    static bool HasClass(const std::string& name);
    /// The calls made so far, oldest first.
    static const std::vector<JavaCall>& Calls();
    /// How many recorded calls went to `className`.`method`.
    static std::size_t CountCalls(const std::string& className, const std::string& method);
    static void ClearCalls();

private:
    friend class JavaClass;
    friend class JavaObject;
    static const JavaClassDefinition& Find(const std::string& name);
    static void Record(JavaCall call);
};

/// A handle on a Java class (static calls). Throws JavaException "class not found: NAME" when
/// the class is not on the Java side or the platform is not Android.
class JavaClass {
public:
    explicit JavaClass(std::string name);
    const std::string& name() const { return name_; }
    JavaValue CallStatic(const std::string& method, const JavaArgs& args = {}) const;
    JavaValue GetStatic(const std::string& field) const;

private:
    std::string name_;
    const JavaClassDefinition* definition_;
};

/// A handle on a Java object: made with `new` on a class, or wrapping one a call returned.
class JavaObject {
public:
    /// `new className(args)`; throws JavaException as JavaClass does, or when it has no constructor.
    JavaObject(const std::string& className, const JavaArgs& args = {});
    /// Wraps an object a call returned; throws JavaException when `value` holds no object.
    static JavaObject From(const JavaValue& value);
    JavaValue Call(const std::string& method, const JavaArgs& args = {}) const;
    const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

private:
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}
    std::shared_ptr<JavaInstance> instance_;
};

/// The value of `value` as T (bool, std::int64_t, double, std::string, a long[], an object or a listener);
/// throws JavaException when it holds something else.
template <class T>
T JavaAs(const JavaValue& value) {
    if (const auto* held = std::get_if<T>(&value)) return *held;
    throw JavaException("unexpected Java value type");
}

}  // namespace platform::java
