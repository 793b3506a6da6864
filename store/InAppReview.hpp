#pragma once

#include "engine/Delegate.hpp"

namespace ZUV {

/// The phone's in-app review flow through the review bridge, with this application's store page
/// as the fallback. Main thread only.
class InAppReview {
public:
    static constexpr const char* kBridgeClass = "com.zuvplugins.review.AppReviewBridge";
    static constexpr const char* kListenerInterface = "com.zuvplugins.review.AppReviewListener";

    /// Shows the waiting panel and asks the bridge for the review flow. When the flow ends, the
    /// next frame hides the panel and calls `callback`; when it fails or cannot be launched,
    /// the store page opens first.
    static void Launch(const engine::Action& callback);
    /// Launch with nothing to call at the end (the tester's console).
    static void Launch() { Launch({}); }
    /// Opens this application's store page when there is one, saying so in the log.
    static void OpenBrowser();
};

}  // namespace ZUV
