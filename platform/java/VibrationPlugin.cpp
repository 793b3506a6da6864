/*
 * Answers static vibration calls by adding the requested durations to a total in the current
 * context, which VibratedMilliseconds reads back, or by throwing while SetFailing is on.
 */
#include "platform/java/VibrationPlugin.hpp"

#include "engine/Context.hpp"
#include "platform/java/JavaBridge.hpp"

namespace platform::java {

namespace {

struct VibrationPluginState {
    bool failing = false;
    std::int64_t milliseconds = 0;
};

VibrationPluginState& VibrationStandInState() { return engine::Context::Of<VibrationPluginState>(); }

JavaValue CallVibration(const std::string& method, const JavaArgs& args) {
    VibrationPluginState& s = VibrationStandInState();
    // Tested before the method name, so even Stop throws while failing is set.
    if (s.failing) throw JavaException("java.lang.UnsatisfiedLinkError: vibration service unavailable");
    if (method == "Vibrate" && args.size() == 1) {
        s.milliseconds += JavaAs<std::int64_t>(args[0]);
    } else if (method == "VibratePattern" && args.size() == 1) {
        // The pattern is one list argument and each step counts: 100, 50 and 200 add 350.
        for (const std::int64_t step : JavaAs<std::vector<std::int64_t>>(args[0])) s.milliseconds += step;
    } else if (method != "Stop") {
        // Also reached by Vibrate or VibratePattern with a wrong number of arguments; Stop takes
        // any and leaves the total alone.
        throw JavaException("no static method " + method + " in " + VibrationPlugin::kClassName);
    }
    return {};
}

}  // namespace

void VibrationPlugin::Install() { JavaBridge::DefineClass(kClassName, JavaClassDefinition{&CallVibration, {}, {}}); }

void VibrationPlugin::SetFailing(bool failing) { VibrationStandInState().failing = failing; }

std::int64_t VibrationPlugin::VibratedMilliseconds() { return VibrationStandInState().milliseconds; }

}  // namespace platform::java
