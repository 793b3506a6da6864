#include <gtest/gtest.h>

#include "engine/Application.hpp"
#include "platform/java/JavaBridge.hpp"

namespace {

using namespace platform::java;

// Changes the platform alone and keeps the rest of the application info. It stays set until the
// next call.
void SetPlatform(engine::RuntimePlatform platform) {
    engine::ApplicationInfo info = engine::Application::Info();
    info.platform = platform;
    engine::Application::Configure(info);
}

// A Java object that counts and echoes, as a system class would answer.
class Counter final : public JavaInstance {
public:
    explicit Counter(std::int64_t start) : JavaInstance("test.Counter"), value_(start) {}
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        // Returns the new total, which carries over from call to call. JavaAs throws a
        // JavaException when the argument holds another type.
        if (method == "add") return value_ += JavaAs<std::int64_t>(args.at(0));
        if (method == "addAll") {
            for (const std::int64_t step : JavaAs<std::vector<std::int64_t>>(args.at(0))) value_ += step;
            return value_;
        }
        throw JavaException("no method " + method);
    }

private:
    std::int64_t value_;
};

class Listener final : public JavaProxy {
public:
    Listener() : JavaProxy("test.Listener") {}
    JavaValue Invoke(const std::string& method, const JavaArgs&) override {
        heard.push_back(method);
        return {};
    }
    std::vector<std::string> heard;
};

void DefineCounter() {
    JavaBridge::DefineClass(
        "test.Counter",
        {.callStatic = [](const std::string& method, const JavaArgs& args) -> JavaValue {
             if (method != "notify") throw JavaException("no static method " + method);
             // Calls the listener directly, so it has heard "onDone" by the time CallStatic
             // returns.
             JavaAs<std::shared_ptr<JavaProxy>>(args.at(0))->Invoke("onDone", {});
             return true;
         },
         .getStatic = [](const std::string& field) -> JavaValue { return field == "NAME" ? JavaValue{"counter"} : JavaValue{}; },
         .construct = [](const JavaArgs& args) { return std::make_shared<Counter>(JavaAs<std::int64_t>(args.at(0))); }});
}

TEST(JavaBridge, ReachesDefinedClassesOnAndroidAndRecordsEveryCall) {
    SetPlatform(engine::RuntimePlatform::Android);
    DefineCounter();
    const JavaObject counter("test.Counter", {std::int64_t{40}});
    EXPECT_EQ(JavaAs<std::int64_t>(counter.Call("add", {std::int64_t{2}})), 42);
    // Continues from 42: 42 + 5 - 7 + 10 = 50.
    EXPECT_EQ(JavaAs<std::int64_t>(counter.Call("addAll", {std::vector<std::int64_t>{5, -7, 10}})), 50);
    auto listener = std::make_shared<Listener>();
    const JavaClass type("test.Counter");
    EXPECT_TRUE(JavaAs<bool>(type.CallStatic("notify", {listener})));
    EXPECT_EQ(listener->heard, std::vector<std::string>{"onDone"});
    EXPECT_EQ(JavaAs<std::string>(type.GetStatic("NAME")), "counter");
    ASSERT_EQ(JavaBridge::Calls().size(), 5u);
    // Construction is recorded as a call too, so add is at index 1 and addAll at index 2.
    EXPECT_EQ(JavaBridge::Calls()[0].method, "<init>");
    EXPECT_EQ(JavaBridge::Calls()[2].args, (JavaArgs{std::vector<std::int64_t>{5, -7, 10}}));
    EXPECT_EQ(JavaBridge::CountCalls("test.Counter", "add"), 1u);
    EXPECT_THROW(counter.Call("missing"), JavaException);
    // The add itself succeeds; it is reading its number as a string that throws.
    EXPECT_THROW(JavaAs<std::string>(counter.Call("add", {std::int64_t{1}})), JavaException);
    // Here the mismatch is met inside Counter, which expects a list, and the exception comes out
    // through the bridge.
    EXPECT_THROW(counter.Call("addAll", {std::int64_t{1}}), JavaException);
}

TEST(JavaBridge, NoClassIsFoundOffAndroidOrWhenUndefined) {
    // The class is defined throughout the loop, so it is the platform alone that hides it.
    DefineCounter();
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::IPhonePlayer}) {
        SetPlatform(platform);
        EXPECT_FALSE(JavaBridge::HasClass("test.Counter"));
        EXPECT_THROW(JavaClass("test.Counter"), JavaException);
    }
    SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_THROW(JavaObject("test.Missing"), JavaException);
    // Defined without handlers: static calls and construction fail with a JavaException.
    JavaBridge::DefineClass("test.Empty", {});
    EXPECT_THROW(JavaClass("test.Empty").CallStatic("any"), JavaException);
    EXPECT_THROW(JavaObject("test.Empty"), JavaException);
    EXPECT_THROW(JavaObject::From(JavaValue{}), JavaException);
    // The platform is Android again, so the class can be missing only because it was removed.
    JavaBridge::RemoveClass("test.Counter");
    EXPECT_FALSE(JavaBridge::HasClass("test.Counter"));
}

}  // namespace
