#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/EngineFwd.hpp"
#include "foundation/debug/ZUVDebug.hpp"

namespace ZUV::Utility {

/// The framework's logging front: messages tagged by channel. Ordinary messages are written
/// only while their channel is enabled; warnings, errors and exceptions always.
class ZUVDebugExtensions {
public:
    /// Tag + message, when the channel is enabled.
    static void Log(ZUVDebug channel, std::string_view message);
    /// Tag + the target's type name + message, when the channel is enabled.
    template <typename T>
        requires std::is_class_v<T>
    static void Log(ZUVDebug channel, const T& target, std::string_view message) {
        LogFor(channel, typeid(target), message);
    }
    /// A warning with tag + message, whatever the switch.
    static void Warning(ZUVDebug channel, std::string_view message);
    /// An error with tag + message, whatever the switch.
    static void Error(ZUVDebug channel, std::string_view message);
    /// The caught exception `e` with tag + message as its prefix, whatever the switch.
    static void Exception(ZUVDebug channel, std::string_view message, const std::exception& e);
    /// Inside a catch block: the caught failure, whatever was thrown, with tag + message as its
    /// prefix, whatever the switch.
    static void CurrentException(ZUVDebug channel, std::string_view message);

    /// The channel's switch; a channel never switched follows its default (settings, build kind).
    static bool IsEnabled(ZUVDebug channel);
    /// The channel has been switched on (not merely on by default).
    static bool IsSwitchedOn(ZUVDebug channel);
    /// Switches the channel on or off.
    static void SetEnabled(ZUVDebug channel, bool on);
    /// Every channel on, or every channel back to its default (the developer menu's switch).
    static void SetAll(bool on);
    /// Developer-menu Utility entry: the toggle "Debug ZUV" under `parent`, on while `Game` is
    /// switched on; it switches every channel on or back to its default. Defined with the
    /// menu's code (devmenu/), which builds controls above this layer.
    static void AddDebugToggleToHiddenMenu(engine::Transform* parent);
    /// "ZUV " + channel name + " ► ".
    static std::string GetTag(ZUVDebug channel);

private:
    static void LogFor(ZUVDebug channel, const std::type_info& target, std::string_view message);
};

}  // namespace ZUV::Utility
