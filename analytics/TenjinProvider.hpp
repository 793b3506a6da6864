#pragma once

#include <cstdint>
#include <string>

#include "analytics/TenjinSettings.hpp"
#include "engine/Delegate.hpp"

namespace ZUV::Analytics {

/// Connects the attribution-analytics SDK once the ad backend has started and sends its
/// events. Class-level; main thread only.
class TenjinProvider {
public:
    /// The settings, loaded on first use.
    static TenjinSettings& settings();

    /// The ad backend has started: records whether consent is required, arranges the
    /// impression-level revenue report when enabled, and starts attribution. Runs once.
    static void OnAdManagerInitCallback(bool consentRequired);
    /// Makes the persistent "TenjinCallbackObject" (it connects again when the application
    /// resumes), sets the store type, opts in or out of the device id, connects, then runs the
    /// `OnInitialized` listeners once.
    static void InitAttribution();
    /// Runs `listener` once attribution has been started.
    static void add_OnInitialized(const engine::Action& listener);
    static bool initialized();

    /// An event by name, or with its value as decimal text; nothing while user tracking is limited.
    static void SendEvent(const std::string& eventName);
    static void SendEvent(const std::string& eventName, std::int64_t value);

    /// Connects again (the application was resumed).
    static void Connect();
};

}  // namespace ZUV::Analytics
