/*
 * Tests which facts of a device profile are set, and hands those to the engine and the Java side.
 */
#include "app/DeviceProfile.hpp"

#include "platform/java/AndroidSystem.hpp"

namespace app {

// False for an empty profile too: at least one running fact must be set.
bool DeviceProfile::OnlyRunningFacts() const {
    return (network || width || height || safeArea || orientation) && !platform && !language && !processors &&
           !memoryMb && !locale;
}

void DeviceProfile::Apply() const {
    if (platform) {
        // Changes a copy of the current info and hands it back whole, so the other values survive.
        auto info = engine::Application::Info();
        info.platform = *platform;
        engine::Application::Configure(std::move(info));
    }
    auto device = engine::SystemInfo::Info();
    if (language) device.language = *language;
    if (processors) device.processorCount = *processors;
    if (memoryMb) device.systemMemorySize = *memoryMb;
    engine::SystemInfo::Configure(std::move(device));
    // With only a width of 800 set on a 1920 by 1080 screen, the size becomes 800 by 1080.
    if (width || height)
        engine::Screen::SetResolution(width.value_or(engine::Screen::width()),
                                      height.value_or(engine::Screen::height()));
    if (orientation) engine::Screen::set_orientation(*orientation);
    if (safeArea) engine::Screen::set_safeArea(*safeArea);
    if (network) engine::Application::set_internetReachability(*network);
    if (locale) platform::java::AndroidSystem::SetDefaultLanguage(*locale);
}

}  // namespace app
