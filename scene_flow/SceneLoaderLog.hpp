#pragma once

#include <string_view>

#include "foundation/debug/ZUVDebugExtensions.hpp"

/// The scene flow's messages, all on the scene loader's log channel.
namespace ZUV::SceneManagement::SceneLoaderLog {

/// A message, when the channel is enabled.
inline void Log(std::string_view message) {
    Utility::ZUVDebugExtensions::Log(Utility::ZUVDebug::SceneLoader, message);
}
inline void Warning(std::string_view message) {
    Utility::ZUVDebugExtensions::Warning(Utility::ZUVDebug::SceneLoader, message);
}
inline void Error(std::string_view message) {
    Utility::ZUVDebugExtensions::Error(Utility::ZUVDebug::SceneLoader, message);
}
/// Inside a catch block: the caught failure with `prefix` ("offer", "Loadable", ...).
inline void Failure(std::string_view prefix) {
    Utility::ZUVDebugExtensions::CurrentException(Utility::ZUVDebug::SceneLoader, prefix);
}

}  // namespace ZUV::SceneManagement::SceneLoaderLog
