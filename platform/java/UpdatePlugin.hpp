#pragma once

#include <cstdint>

namespace platform::java {

/// The in-app update plug-in's Java side, "com.zuvplugins.appupdate.AppUpdateBridge": its static
/// `check(listener)` answers the "com.zuvplugins.appupdate.AppUpdateListener" on the plug-in's
/// own thread, as programmed: no update or a skipped one (`onSkippedAppUpdate()`, the answer
/// until told otherwise), a download that begins and then waits (`onBeginLoadAppUpdate(total)`
/// and `onLoadProgressAppUpdated(0)`; later progress comes from `ReportProgress`), or one
/// downloaded whole (begin, then progress to its total). State lives in the current context.
class UpdatePlugin {
public:
    static constexpr const char* kClassName = "com.zuvplugins.appupdate.AppUpdateBridge";
    static constexpr const char* kListenerName = "com.zuvplugins.appupdate.AppUpdateListener";
    /// The size of an installed update when none is given.
    static constexpr std::int64_t kDefaultUpdateBytes = 1 << 20;

    enum class Answer { Skip, Download, Install };

    /// Puts the bridge class on the Java side; the programmed answer is kept.
    static void Install();
    /// How every later check answers; `totalBytes` is the update's size (at least 1).
    static void Program(Answer answer, std::int64_t totalBytes = kDefaultUpdateBytes);
    static Answer programmed();
    /// Tells the listener of the last check that `loadedBytes` have arrived, on the plug-in's
    /// thread; false when no check has listened yet.
    static bool ReportProgress(std::int64_t loadedBytes);
};

}  // namespace platform::java
