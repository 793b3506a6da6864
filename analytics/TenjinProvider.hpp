#pragma once

#include <cstdint>
#include <string>

#include "analytics/TenjinSettings.hpp"
#include "engine/Delegate.hpp"
#include "platform/ads/ManagerBuilder.hpp"

namespace ZUV::Analytics {

/// Connects the attribution-analytics SDK once the ad backend has started and sends its
/// events. Class-level; main thread only.
class TenjinProvider {
public:
    /// The settings, loaded on first use.
    static TenjinSettings& settings();

    /// Start-up hook: attribution starts once the ad backend has (never subscribed twice).
    static void Init();
    static constexpr const char* kStartupHook = "TenjinProvider.Init";
    /// The ad backend has started: records whether consent is required, arranges the
    /// impression-level revenue report when enabled, and starts attribution. Runs once.
    static void OnAdManagerInitCallback(const platform::ads::InitialConfiguration& config);
    /// Makes the persistent "TenjinCallbackObject" (it connects again when the application
    /// resumes), sets the store type, opts in or out, connects, then runs the `OnInitialized`
    /// listeners once. Limited tracking opts out of the device id; otherwise, where the user's
    /// region requires consent and the flow is not ignored, the consent-management platform's
    /// stored answer (`useCMPConsentFlow`) or the consent provider decides; elsewhere the user
    /// is opted in.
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
