/*
 * Sends vibration requests to a Java class by static method name, if the platform and the user's
 * setting allow it. The setting is cached in a shared State, which also remembers a failed native
 * call.
 */
#include "audio/Vibration.hpp"

#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/utils/ExceptionLog.hpp"
#include "platform/java/JavaBridge.hpp"

namespace ZUV::Audio {

Vibration::State& Vibration::state() { return engine::Context::Of<State>(); }

void Vibration::Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }

void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) { CallNative("VibratePattern", {pattern}); }

void Vibration::Cancel() { CallNative("Stop", {}); }

bool Vibration::IsEnabled() {
    State& s = state();
    // The preference is read once, on first use, and defaults to 1; later calls use the cached
    // state.
    if (s.valid_state == code_unknown) s.valid_state = engine::Prefs::GetInt(settings_enabled, 1);
    return s.valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    State& s = state();
    if (save_settings) {
        engine::Prefs::SetInt(settings_enabled, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // The invalid state is kept: after a native failure the choice can still be stored and
    // announced, but IsEnabled stays false.
    if (s.valid_state != code_invalid) s.valid_state = enabled ? code_enabled : code_disabled;
    try {
        s.OnVibroEnabled.Invoke(enabled);
    } catch (const std::exception& e) {
        ExceptionLog::LogException(e, "Vibration");
    }
}

void Vibration::add_OnVibroEnabled(const engine::Delegate<void(bool)>& handler) { state().OnVibroEnabled += handler; }

void Vibration::remove_OnVibroEnabled(const engine::Delegate<void(bool)>& handler) {
    state().OnVibroEnabled -= handler;
}

void Vibration::CallNative(const char* nameMethod, const platform::java::JavaArgs& args) {
    // The platform is tested first, so elsewhere neither the preference nor Java is touched.
    if (!IsAllowPlatform(engine::Application::platform()) || !IsEnabled()) return;
    State& s = state();
    try {
        const platform::java::JavaClass plugin(native_android_class_name);
        plugin.CallStatic(nameMethod, args);
    } catch (const std::exception& e) {
        // Any failure, in finding the class or in the call itself, turns vibration off for later
        // calls, so the error is not repeated on every tap.
        s.valid_state = code_invalid;
        ExceptionLog::LogException(e, std::string("Vibration: ") + native_android_class_name + " class not found!\n");
    }
}

}  // namespace ZUV::Audio
