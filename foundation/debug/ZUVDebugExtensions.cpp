/*
 * Writes log lines tagged by channel and decides which channels may speak. Log and LogFor ask
 * IsEnabled first, while warnings, errors and exceptions are written whatever the switches say. A
 * switch set by hand wins; otherwise DefaultOf answers from the settings or the build type. The
 * switches live in the engine's Context, so the methods share them through
 * CurrentZUVDebugExtensions.
 */
#include "foundation/debug/ZUVDebugExtensions.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Application.hpp"
#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/TypeName.hpp"
#include "foundation/events/CatchedException.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV::Utility {
namespace {

// kDefault must stay 0: a new Switches is zero-filled, which leaves every channel on its default.
enum Switch : std::uint8_t { kDefault = 0, kOn = 1, kOff = 2 };

// One switch per channel value; channels are small numbers.
struct Switches {
    std::array<std::uint8_t, 8> byChannel{};
};

Switches& CurrentZUVDebugExtensions() {
    return engine::Context::Of<Switches>();
}

std::uint8_t* SwitchOf(ZUVDebug channel) {
    // A negative channel turns into a huge index, so one bound check covers both ends. Without a
    // slot, SetEnabled does nothing and IsEnabled uses the default.
    const auto index = static_cast<std::size_t>(channel);
    auto& byChannel = CurrentZUVDebugExtensions().byChannel;
    return index < byChannel.size() ? &byChannel[index] : nullptr;
}

bool DefaultOf(ZUVDebug channel) {
    switch (channel) {
        case ZUVDebug::Audio: return ZUVSettings::settings().audio_controller_debug;
        case ZUVDebug::SceneLoader: return ZUVSettings::settings().scene_loader_debug;
        case ZUVDebug::Analytics: return false;  // an editor preference; off in the application
        default: return engine::Application::isDebugBuild();
    }
}

}  // namespace

void ZUVDebugExtensions::Log(ZUVDebug channel, std::string_view message) {
    if (IsEnabled(channel)) engine::Log::Info(GetTag(channel).append(message));
}

void ZUVDebugExtensions::LogFor(ZUVDebug channel, const std::type_info& target, std::string_view message) {
    // No separator is put between the type name and the message, so the message must bring its
    // own.
    if (IsEnabled(channel)) engine::Log::Info(GetTag(channel) + engine::ShortTypeName(target) + std::string(message));
}

void ZUVDebugExtensions::Warning(ZUVDebug channel, std::string_view message) {
    engine::Log::Warning(GetTag(channel).append(message));
}

void ZUVDebugExtensions::Error(ZUVDebug channel, std::string_view message) {
    engine::Log::Error(GetTag(channel).append(message));
}

void ZUVDebugExtensions::Exception(ZUVDebug channel, std::string_view message, const std::exception& e) {
    CatchedException::Log(GetTag(channel).append(message), e);
}

void ZUVDebugExtensions::CurrentException(ZUVDebug channel, std::string_view message) {
    Utils::LogCurrentException(GetTag(channel).append(message));
}

bool ZUVDebugExtensions::IsEnabled(ZUVDebug channel) {
    const std::uint8_t* value = SwitchOf(channel);
    if (value && *value == kOn) return true;
    if (value && *value == kOff) return false;
    return DefaultOf(channel);
}

// True only for a channel switched on by hand; one that is on by default answers false here but
// true in IsEnabled.
bool ZUVDebugExtensions::IsSwitchedOn(ZUVDebug channel) {
    const std::uint8_t* value = SwitchOf(channel);
    return value && *value == kOn;
}

void ZUVDebugExtensions::SetEnabled(ZUVDebug channel, bool on) {
    if (std::uint8_t* value = SwitchOf(channel)) *value = on ? kOn : kOff;
}

// Passing false clears the switches instead of storing kOff, so the Game channel still logs in a
// debug build.
void ZUVDebugExtensions::SetAll(bool on) { CurrentZUVDebugExtensions().byChannel.fill(on ? kOn : kDefault); }

std::string ZUVDebugExtensions::GetTag(ZUVDebug channel) {
    return "ZUV " + engine::EnumToString(channel) + " ► ";
}

}  // namespace ZUV::Utility
