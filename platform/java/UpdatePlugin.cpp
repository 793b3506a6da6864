/*
 * Plays the Java half of an app-update check: the static method "check" validates its one
 * listener, remembers it and answers with callbacks picked by the programmed answer. Each callback
 * is queued on the context's worker and waited for, so they arrive one after another, before the
 * call returns. Program sets what later checks answer, and ReportProgress reaches the listener
 * that the last accepted check left in the shared state.
 */
#include "platform/java/UpdatePlugin.hpp"

#include <algorithm>
#include <memory>

#include "engine/Context.hpp"
#include "platform/ads/CallbackWorker.hpp"
#include "platform/java/JavaBridge.hpp"

namespace platform::java {
namespace {

struct UpdateState {
    UpdatePlugin::Answer answer = UpdatePlugin::Answer::Skip;
    std::int64_t totalBytes = UpdatePlugin::kDefaultUpdateBytes;
    std::shared_ptr<JavaProxy> listener;  ///< of the last check
    // Last: joined first, so that no callback in flight outlives the state.
    ads::CallbackWorker worker;
};

UpdateState& updateState() { return engine::Context::Of<UpdateState>(); }

// The calls return once the plug-in's thread has answered, so that the frame the answer is
// seen in does not depend on the thread's timing.
void TellUpdateListener(const std::shared_ptr<JavaProxy>& listener, const char* method, JavaArgs args = {}) {
    // The job holds its own share of the listener and owns the arguments, so both live until the
    // worker has run it.
    updateState().worker.Queue([listener, method, args = std::move(args)] { listener->Invoke(method, args); });
    updateState().worker.Start();
    updateState().worker.Wait();
}

JavaValue CheckForUpdate(const JavaArgs& args) {
    if (args.size() != 1) throw JavaException("check takes one listener");
    auto listener = JavaAs<std::shared_ptr<JavaProxy>>(args[0]);
    if (!listener || listener->interfaceName() != UpdatePlugin::kListenerName)
        throw JavaException("check needs a " + std::string(UpdatePlugin::kListenerName));
    UpdateState& state = updateState();
    // Kept only after validation, so a refused check leaves the earlier listener; a skipped update
    // keeps it too, so ReportProgress still finds one.
    state.listener = listener;
    if (state.answer == UpdatePlugin::Answer::Skip) {
        TellUpdateListener(listener, "onSkippedAppUpdate");
        return {};
    }
    TellUpdateListener(listener, "onBeginLoadAppUpdate", {state.totalBytes});
    // With 1000 bytes programmed, Install reports 1000 of 1000 and Download 0 of 1000.
    const std::int64_t loaded = state.answer == UpdatePlugin::Answer::Install ? state.totalBytes : 0;
    TellUpdateListener(listener, "onLoadProgressAppUpdated", {loaded});
    return {};
}

}  // namespace

void UpdatePlugin::Install() {
    JavaClassDefinition definition;
    definition.callStatic = [](const std::string& method, const JavaArgs& args) -> JavaValue {
        if (method == "check") return CheckForUpdate(args);
        throw JavaException("static method not found: " + std::string(kClassName) + "." + method);
    };
    JavaBridge::DefineClass(kClassName, std::move(definition));
}

void UpdatePlugin::Program(Answer answer, std::int64_t totalBytes) {
    updateState().answer = answer;
    // A size of 0 or below becomes 1, so no listener is told of an empty update.
    updateState().totalBytes = std::max<std::int64_t>(totalBytes, 1);
}

UpdatePlugin::Answer UpdatePlugin::programmed() { return updateState().answer; }

bool UpdatePlugin::ReportProgress(std::int64_t loadedBytes) {
    const auto listener = updateState().listener;
    if (!listener) return false;
    TellUpdateListener(listener, "onLoadProgressAppUpdated", {loadedBytes});
    return true;
}

}  // namespace platform::java
