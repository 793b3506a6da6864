/*
 * Asks the update bridge for a newer version and makes a scene change wait for the outcome.
 * GetEnumerator gives a coroutine that calls the bridge with a listener and then polls
 * `isUpdateInProgress`; the listener queues each answer for the main thread, where the loadable's
 * handlers change the state the coroutine reads. A skip, a complete download, a failed call and
 * the time limit all end in Finish, which releases the bridge.
 */
#include "store/InAppUpdateLoadable.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/utils/Utils.hpp"
#include "scene_flow/LoadableObject.hpp"

namespace ZUV {
namespace {

using platform::java::JavaArgs;
using platform::java::JavaValue;

// The bridge's listener. It runs on the Java side's thread: it only reads its arguments and
// queues their effect for the main thread; a loadable gone by then is not told.
class UpdateListener final : public platform::java::JavaProxy {
public:
    // The weak reference lets the Java side hold the listener without keeping the loadable alive.
    explicit UpdateListener(std::weak_ptr<InAppUpdateLoadable> target)
        : JavaProxy("com.zuvplugins.appupdate.AppUpdateListener"), target_(std::move(target)) {}

    JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
        if (method == "onSkippedAppUpdate") Post([](InAppUpdateLoadable& l, std::int64_t) { l.OnSkipped(); }, 0);
        else if (method == "onBeginLoadAppUpdate" && HasBytes(args))
            Post([](InAppUpdateLoadable& l, std::int64_t total) { l.OnBeginLoad(total); }, Bytes(args));
        else if (method == "onLoadProgressAppUpdated" && HasBytes(args))
            Post([](InAppUpdateLoadable& l, std::int64_t loaded) { l.OnLoadProgress(loaded); }, Bytes(args));
        return {};
    }

private:
    using Effect = void (*)(InAppUpdateLoadable&, std::int64_t);

    // Guards the std::get in Bytes, which throws on another type: a byte report with a different
    // argument count or type is ignored.
    static bool HasBytes(const JavaArgs& args) {
        return args.size() == 1 && std::holds_alternative<std::int64_t>(args[0]);
    }
    static std::int64_t Bytes(const JavaArgs& args) { return std::get<std::int64_t>(args[0]); }

    void Post(Effect effect, std::int64_t bytes) const {
        NextFrameCall::Add([target = target_, effect, bytes] {
            if (const auto loadable = target.lock()) effect(*loadable, bytes);
        });
    }

    std::weak_ptr<InAppUpdateLoadable> target_;
};

// `bridge` is the coroutine's own copy, so Finish may reset `platform_` while the coroutine still
// runs.
engine::Coroutine RunUpdateCheck(std::shared_ptr<InAppUpdateLoadable> self, platform::java::JavaClass bridge) {
    try {
        // The answers are queued from another thread: the queue's runner must exist first.
        NextFrameCall::CheckAgent();
        bridge.CallStatic("check", {std::make_shared<UpdateListener>(self)});
    } catch (const std::exception& e) {
        Utils::LogException(e, "Check app version");
        self->Dispose();
        co_return;
    }
    // The clock starts once and progress reports do not restart it, so the limit covers a download
    // as well as the first answer.
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    while (self->isUpdateInProgress) {
        if (engine::Time::realtimeSinceStartupAsDouble() - start >= self->timeLimit) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", self->timeLimit);
            engine::Log::Warning(std::string("Check app version: no answer within ") + seconds + " s, the game goes on");
            self->Dispose();
            co_return;
        }
        co_yield {};
    }
}

}  // namespace

InAppUpdateLoadable::InAppUpdateLoadable(platform::java::JavaClass bridge) : platform_(std::move(bridge)) {}

std::shared_ptr<engine::IEnumerator> InAppUpdateLoadable::GetEnumerator() {
    // A finished check has no bridge left and gives nothing to wait for. This test comes first so
    // that it also holds for a check already asked.
    if (!platform_) return nullptr;
    if (asked_) return std::make_shared<SceneManagement::LoadableObject::WaitUntilDone>(shared_from_this());
    asked_ = true;
    return RunUpdateCheck(shared_from_this(), *platform_).Share();
}

void InAppUpdateLoadable::OnSkipped() { Finish(); }

void InAppUpdateLoadable::OnBeginLoad(std::int64_t total) {
    // An answer queued before Finish may be applied after it and must not change the state.
    if (!isUpdateInProgress) return;
    totalBytes = total;
    progress_ = 0;
}

void InAppUpdateLoadable::OnLoadProgress(std::int64_t loaded) {
    if (!isUpdateInProgress) return;
    // With 50 of 200 bytes this gives 0.25. A total of zero, as before OnBeginLoad, gives 0
    // instead of a division by zero, and the bytes alone then cannot end the check.
    progress_ = totalBytes > 0 ? std::clamp(static_cast<float>(loaded) / static_cast<float>(totalBytes), 0.0f, 1.0f) : 0;
    progressString = SceneManagement::LoadableObject::BytesToString(loaded, totalBytes);
    if (totalBytes > 0 && loaded >= totalBytes) Finish();
}

void InAppUpdateLoadable::Finish() {
    isUpdateInProgress = false;
    platform_.reset();
}

}  // namespace ZUV
