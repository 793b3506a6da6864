#pragma once

#include <cstdint>
#include <vector>

#include "engine/Application.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "platform/java/JavaBridge.hpp"

namespace ZUV::Audio {

/// The phone's vibration through the Java-side plug-in, with a stored on/off setting.
/// Android only; a plug-in that fails once is left alone for the rest of the run. Class-level.
class Vibration {
public:
    static constexpr const char* native_android_class_name = "com.zuvplugins.nativevibration.Vibration";
    static constexpr const char* settings_enabled = "vibroEnabled";
    static constexpr int code_invalid = -5, code_unknown = -1, code_disabled = 0, code_enabled = 1;

    static void Vibrate(std::int64_t milliseconds);
    /// The pattern's durations go to the plug-in one argument each.
    static void VibratePattern(const std::vector<std::int64_t>& pattern);
    static void Cancel();
    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings);
    static bool IsAllowPlatform(engine::RuntimePlatform platform) { return platform == engine::RuntimePlatform::Android; }
    static void add_OnVibroEnabled(const engine::Delegate<void(bool)>& handler);
    static void remove_OnVibroEnabled(const engine::Delegate<void(bool)>& handler);

private:
    struct State {
        int valid_state = code_unknown;
        SafeEvent<void(bool)> OnVibroEnabled;
    };
    static State& state();
    static void CallNative(const char* nameMethod, const platform::java::JavaArgs& args);
};

}  // namespace ZUV::Audio
