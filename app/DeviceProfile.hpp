#pragma once

#include <optional>
#include <string>

#include "engine/Application.hpp"
#include "engine/Rect.hpp"
#include "engine/Screen.hpp"
#include "engine/SystemInfo.hpp"

namespace app {

/// The device a session plays on; facts left unset keep the engine's defaults.
struct DeviceProfile {
    std::optional<engine::RuntimePlatform> platform;
    std::optional<engine::SystemLanguage> language;
    std::optional<int> width, height;
    std::optional<engine::Rect> safeArea;
    std::optional<engine::ScreenOrientation> orientation;
    std::optional<int> processors;
    std::optional<int> memoryMb;
    std::optional<engine::NetworkReachability> network;
    /// The Java side's default locale, an ISO 639 language code ("kk").
    std::optional<std::string> locale;

    /// Only facts that may change while the game runs are set: the network and the screen
    /// (its size, orientation and safe area, as a resized window or a turned phone).
    bool OnlyRunningFacts() const;
    /// Hands the facts to the application, the device and the screen: the screen's size first
    /// (which resets the safe area), then the orientation (which may swap its sides), then the
    /// safe area in the pixels of that orientation.
    void Apply() const;
};

}  // namespace app
