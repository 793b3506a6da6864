#include "platform/java/ReviewPlugin.hpp"

#include "engine/Context.hpp"
#include "platform/ads/CallbackWorker.hpp"
#include "platform/java/JavaBridge.hpp"

namespace platform::java {
namespace {

struct ReviewState {
    ReviewPlugin::Answer answer = ReviewPlugin::Answer::Shown;
    // Last: joined first, so that no callback in flight outlives the state.
    ads::CallbackWorker worker;
};

ReviewState& reviewState() { return engine::Context::Of<ReviewState>(); }

// The real flow answers on the Java side's thread; the call returns once it has, so that the
// frame the answer is seen in does not depend on the thread's timing.
JavaValue LaunchReview(const JavaArgs& args) {
    if (args.size() != 1) throw JavaException("launch takes one listener");
    auto listener = JavaAs<std::shared_ptr<JavaProxy>>(args[0]);
    if (!listener || listener->interfaceName() != ReviewPlugin::kListenerName)
        throw JavaException("launch needs a " + std::string(ReviewPlugin::kListenerName));
    const char* callback = reviewState().answer == ReviewPlugin::Answer::Shown ? "onComplete" : "onFailed";
    reviewState().worker.Queue([listener, callback] { listener->Invoke(callback, {}); });
    reviewState().worker.Start();
    reviewState().worker.Wait();
    return {};
}

}  // namespace

void ReviewPlugin::Install() {
    JavaClassDefinition definition;
    definition.callStatic = [](const std::string& method, const JavaArgs& args) -> JavaValue {
        if (method == "launch") return LaunchReview(args);
        throw JavaException("static method not found: " + std::string(kClassName) + "." + method);
    };
    JavaBridge::DefineClass(kClassName, std::move(definition));
}

void ReviewPlugin::Program(Answer answer) { reviewState().answer = answer; }

ReviewPlugin::Answer ReviewPlugin::programmed() { return reviewState().answer; }

}  // namespace platform::java
