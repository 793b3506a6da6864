#pragma once

namespace platform::java {

/// The in-app review plug-in's Java side, "com.zuvplugins.review.AppReviewBridge": its static
/// `launch(listener)` answers the "com.zuvplugins.review.AppReviewListener" on the plug-in's own
/// thread with `onComplete()` (the review flow was shown) or `onFailed()`, as programmed
/// (shown until told otherwise). State lives in the current context.
class ReviewPlugin {
public:
    static constexpr const char* kClassName = "com.zuvplugins.review.AppReviewBridge";
    static constexpr const char* kListenerName = "com.zuvplugins.review.AppReviewListener";

    enum class Answer { Shown, Failed };

    /// Puts the bridge class on the Java side; the programmed answer is kept.
    static void Install();
    /// How every later launch ends.
    static void Program(Answer answer);
    static Answer programmed();
};

}  // namespace platform::java
