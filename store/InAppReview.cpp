#include "store/InAppReview.hpp"

#include <memory>

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/ConstSettings.hpp"
#include "foundation/utils/Utils.hpp"
#include "platform/java/JavaBridge.hpp"
#include "ui_services/WarningPanel.hpp"

namespace ZUV {
namespace {

using platform::java::JavaArgs;
using platform::java::JavaValue;

// Queues, for the next frame, the store page when asked, then the panel's end and the callback.
void QueueReviewEnd(const engine::Action& callback, bool openBrowser) {
    if (openBrowser) NextFrameCall::Add(&InAppReview::OpenBrowser);
    NextFrameCall::Add([callback] {
        WarningPanel::Hide();
        if (callback) callback();
    });
}

// Runs on the Java side's thread: it only queues work for the main thread.
class ReviewListener final : public platform::java::JavaProxy {
public:
    explicit ReviewListener(engine::Action callback)
        : JavaProxy(InAppReview::kListenerInterface), callback_(std::move(callback)) {}

    JavaValue Invoke(const std::string& method, const JavaArgs&) override {
        if (method == "onComplete") QueueReviewEnd(callback_, false);
        else if (method == "onFailed") QueueReviewEnd(callback_, true);
        return {};
    }

private:
    engine::Action callback_;
};

}  // namespace

void InAppReview::Launch(const engine::Action& callback) {
    WarningPanel::ShowPleaseWait(true, true);
    try {
        // The answer is queued from another thread: the queue's runner must exist first.
        NextFrameCall::CheckAgent();
        platform::java::JavaClass(kBridgeClass).CallStatic("launch", {std::make_shared<ReviewListener>(callback)});
    } catch (const std::exception& e) {
        Utils::LogException(e, "Launch In-App review failed");
        QueueReviewEnd(callback, true);
    }
}

void InAppReview::OpenBrowser() {
    const std::string address = ConstSettings::GetApplicationMarketURL();
    if (address.size() <= 1) return;
    engine::Log::Info("Open URL: " + address);
    engine::Application::OpenURL(address);
}

}  // namespace ZUV
