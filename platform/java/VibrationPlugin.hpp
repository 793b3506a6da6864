#pragma once

#include <cstdint>

namespace platform::java {

/// The phone's vibration plug-in as a stand-in on the Java bridge: the class
/// "com.zuvplugins.nativevibration.Vibration" with the static methods "Vibrate" (milliseconds),
/// "VibratePattern" (the pattern's durations, one argument each) and "Stop".
class VibrationPlugin {
public:
    static constexpr const char* kClassName = "com.zuvplugins.nativevibration.Vibration";
    /// Defines the class on the bridge (the platform's registration calls it).
    static void Install();
    /// Tests: every later call throws, as a broken plug-in would.
    static void SetFailing(bool failing);
    /// Milliseconds of vibration asked for so far.
    static std::int64_t VibratedMilliseconds();
};

}  // namespace platform::java
