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

// Queues, for the next frame, the store page when asked, then the end of the waiting panel (not
// of whatever panel is newest by then) and the callback.
void QueueReviewEnd(const engine::Ref<WarningPanel>& panel, const engine::Action& callback, bool openBrowser) {
    if (openBrowser) NextFrameCall::Add(&InAppReview::OpenBrowser);
    NextFrameCall::Add([panel, callback] {
        if (panel) panel->HideMessage();
        if (callback) callback();
    });
}

// Runs on the Java side's thread: it only queues work for the main thread.
class ReviewListener final : public platform::java::JavaProxy {
public:
    ReviewListener(engine::Ref<WarningPanel> panel, engine::Action callback)
        : JavaProxy(InAppReview::kListenerInterface), panel_(panel), callback_(std::move(callback)) {}

    JavaValue Invoke(const std::string& method, const JavaArgs&) override {
        if (method == "onComplete") QueueReviewEnd(panel_, callback_, false);
        else if (method == "onFailed") QueueReviewEnd(panel_, callback_, true);
        return {};
    }

private:
    engine::Ref<WarningPanel> panel_;
    engine::Action callback_;
};

}  // namespace

void InAppReview::Launch(const engine::Action& callback) {
    const engine::Ref<WarningPanel> panel = &WarningPanel::ShowPleaseWait(true, true);
    try {
        // The answer is queued from another thread: the queue's runner must exist first.
        NextFrameCall::CheckAgent();
        platform::java::JavaClass(kBridgeClass)
            .CallStatic("launch", {std::make_shared<ReviewListener>(panel, callback)});
    } catch (const std::exception& e) {
        Utils::LogException(e, "Launch In-App review failed");
        QueueReviewEnd(panel, callback, true);
    }
}

void InAppReview::OpenBrowser() {
    const std::string address = ConstSettings::GetApplicationMarketURL();
    if (address.size() <= 1) return;
    engine::Log::Info("Open URL: " + address);
    engine::Application::OpenURL(address);
}

}  // namespace ZUV
