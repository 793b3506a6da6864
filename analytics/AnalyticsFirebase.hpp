#pragma once

#include <string>

#include "analytics/AnalyticsField.hpp"
#include "platform/analytics/AnalyticsSdk.hpp"

namespace ZUV::Analytics {

/// Forwards the accepted analytics events to the analytics service SDK. Screen views are
/// sampled per application run by the remote factor "СuttingScreenViewEvent" (Cyrillic Es
/// first): with factor N about one run in N reports them. Class-level; main thread only.
class AnalyticsFirebase {
public:
    /// The remote key of the screen-view sampling factor; its first letter is U+0421.
    static constexpr const char* cutting_screen_view_key = "\xD0\xA1uttingScreenViewEvent";
    /// Screen class of every screen view.
    static constexpr const char* screen_class = "game.scene";
    /// Longest text parameter, in characters.
    static constexpr std::size_t text_parameter_limit = 100;

    /// The sampling factor used when the remote configuration has none (1).
    static int screenViewReduceFactor();
    static void set_screenViewReduceFactor(int factor);
    /// This run reports screen views.
    static bool collectScreenView();

    /// Start-up hook: forwards AnalyticsManager's events (never twice) and draws the screen-view
    /// sampling now and again when the remote configuration has been updated.
    static void Subscribe();
    static constexpr const char* kStartupHook = "AnalyticsFirebase.Subscribe";
    /// Draws whether this run reports screen views.
    static void RefreshCollectScreenViewEvent();
    /// Sends one event: the name cut to 40 characters; "LogScreen" as the SDK's screen view.
    static void Log(const std::string& event_name, const Fields& fields);

    /// The SDK parameter of a field: integers as 64-bit, floats as doubles, none as 0, texts
    /// trimmed and cut to 100 characters.
    static platform::analytics::Parameter GetParameter(const AnalyticsField& item);
};

}  // namespace ZUV::Analytics
