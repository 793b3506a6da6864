/*
 * Checks the review and update plugins as Java callers see them. A test programs an answer, calls
 * the plugin's class through JavaClass with a Recorder as listener, and compares the callbacks it
 * noted. The callbacks come on another thread but are finished when CallStatic or ReportProgress
 * returns, which is why the tests can read the lists straight away.
 */
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.hpp"
#include "platform/java/JavaBridge.hpp"
#include "platform/java/ReviewPlugin.hpp"
#include "platform/java/UpdatePlugin.hpp"
#include "tests/support/PlatformFixture.hpp"

namespace {

using namespace platform::java;

// A listener that notes each call and the thread it came on.
class Recorder final : public JavaProxy {
public:
    explicit Recorder(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
    JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
        // Calls arrive on the plugin's thread, so both lists are filled under the lock and stay in
        // step, one thread id for each call.
        std::lock_guard lock(mutex);
        std::string heard = method;
        // Joins the arguments to the name, as in "onBeginLoadAppUpdate 5000". An argument that is
        // not a 64-bit integer would throw here.
        for (const auto& arg : args) heard += " " + std::to_string(JavaAs<std::int64_t>(arg));
        calls.push_back(heard);
        threads.push_back(std::this_thread::get_id());
        return {};
    }
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

class JavaPluginsTest : public zuv::test::PlatformFixture {
protected:
    // The plugin classes are found on Android only, so the platform is switched after the base
    // set-up.
    void SetUp() override {
        PlatformFixture::SetUp();
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = engine::RuntimePlatform::Android;
        engine::Application::Configure(info);
    }
    // Must be called from the test's own thread, which it takes as the main one. An empty list
    // passes, so callers compare the calls first.
    static void ExpectOffMainThread(const Recorder& recorder) {
        for (const auto& id : recorder.threads) EXPECT_NE(id, std::this_thread::get_id());
    }
};

TEST_F(JavaPluginsTest, TheReviewFlowAnswersAsProgrammedOnThePluginsThread) {
    struct Case {
        ReviewPlugin::Answer answer;
        const char* callback;
    };
    for (const Case& c : {Case{ReviewPlugin::Answer::Shown, "onComplete"}, Case{ReviewPlugin::Answer::Failed, "onFailed"}}) {
        SCOPED_TRACE(c.callback);
        ReviewPlugin::Program(c.answer);
        auto listener = std::make_shared<Recorder>(ReviewPlugin::kListenerName);
        JavaClass(ReviewPlugin::kClassName).CallStatic("launch", {listener});
        EXPECT_EQ(listener->calls, std::vector<std::string>{c.callback});
        ExpectOffMainThread(*listener);
    }
    // One launch for each of the two cases, whatever the answer was.
    EXPECT_EQ(JavaBridge::CountCalls(ReviewPlugin::kClassName, "launch"), 2u);
}

TEST_F(JavaPluginsTest, TheUpdateCheckAnswersAsProgrammedOnThePluginsThread) {
    struct Case {
        UpdatePlugin::Answer answer;
        std::int64_t bytes;
        std::vector<std::string> calls;
    };
    using A = UpdatePlugin::Answer;
    // A download announces its size and starts at progress 0. An install announces its size and is
    // complete at once, so its progress equals its 700 bytes.
    for (const Case& c : {Case{A::Skip, 10, {"onSkippedAppUpdate"}},
                          Case{A::Download, 5000, {"onBeginLoadAppUpdate 5000", "onLoadProgressAppUpdated 0"}},
                          Case{A::Install, 700, {"onBeginLoadAppUpdate 700", "onLoadProgressAppUpdated 700"}}}) {
        // Labels failures with the case's first callback, so each case needs at least one.
        SCOPED_TRACE(c.calls.front());
        UpdatePlugin::Program(c.answer, c.bytes);
        auto listener = std::make_shared<Recorder>(UpdatePlugin::kListenerName);
        JavaClass(UpdatePlugin::kClassName).CallStatic("check", {listener});
        EXPECT_EQ(listener->calls, c.calls);
        ExpectOffMainThread(*listener);
    }
}

TEST_F(JavaPluginsTest, UnprogrammedThereIsNoUpdateAndLaterProgressReachesTheLastCheck) {
    // No check has been made yet, so there is no listener to tell and the report is refused.
    EXPECT_FALSE(UpdatePlugin::ReportProgress(1));
    auto first = std::make_shared<Recorder>(UpdatePlugin::kListenerName);
    JavaClass(UpdatePlugin::kClassName).CallStatic("check", {first});
    EXPECT_EQ(first->calls, std::vector<std::string>{"onSkippedAppUpdate"});

    UpdatePlugin::Program(UpdatePlugin::Answer::Download, 100);
    auto second = std::make_shared<Recorder>(UpdatePlugin::kListenerName);
    JavaClass(UpdatePlugin::kClassName).CallStatic("check", {second});
    // Progress goes to the listener of the latest check. The first one still has its single call
    // afterwards.
    EXPECT_TRUE(UpdatePlugin::ReportProgress(40));
    EXPECT_EQ(second->calls.back(), "onLoadProgressAppUpdated 40");
    EXPECT_EQ(first->calls.size(), 1u);
    ExpectOffMainThread(*second);
}

TEST_F(JavaPluginsTest, ACallWithoutTheRightListenerOrOffAndroidIsAJavaFailure) {
    // A listener of the right C++ type but with another interface name; the plugin must refuse it
    // without calling it.
    auto stranger = std::make_shared<Recorder>("some.OtherListener");
    EXPECT_THROW(JavaClass(ReviewPlugin::kClassName).CallStatic("launch", {stranger}), JavaException);
    EXPECT_THROW(JavaClass(UpdatePlugin::kClassName).CallStatic("check", {}), JavaException);
    EXPECT_THROW(JavaClass(UpdatePlugin::kClassName).CallStatic("install", {}), JavaException);
    EXPECT_TRUE(stranger->calls.empty());

    engine::ApplicationInfo info = engine::Application::Info();
    info.platform = engine::RuntimePlatform::LinuxPlayer;
    engine::Application::Configure(info);
    // Braces keep this an expression. With parentheses the statement would be read as the
    // declaration of a variable.
    EXPECT_THROW(JavaClass{ReviewPlugin::kClassName}, JavaException);
    EXPECT_THROW(JavaClass{UpdatePlugin::kClassName}, JavaException);
}

}  // namespace
