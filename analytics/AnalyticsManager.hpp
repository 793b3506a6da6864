#pragma once

#include <string>
#include <string_view>

#include "analytics/AnalyticsEvents.hpp"
#include "analytics/AnalyticsField.hpp"
#include "engine/Delegate.hpp"
#include "engine/Scene.hpp"

namespace ZUV::Analytics {

/// The framework's single entry for analytics events. It checks names, turns the compact field
/// text ("name:value;name:value") into typed fields, logs a screen view at every scene change
/// and hands each accepted event to its subscribers; it talks to no service itself. The first
/// use subscribes it to the scene changes. Class-level; main thread only.
class AnalyticsManager {
public:
    using LogEventHandler = engine::Delegate<void(const std::string& event_name, const Fields& fields)>;
    /// May rewrite the screen name, or empty it to suppress the screen event.
    using ScreenViewHandler = engine::Delegate<void(std::string& message, engine::Scene scene)>;

    static constexpr char field_separator = ';';
    static constexpr char value_separator = ':';
    static constexpr std::size_t event_name_limit = 40;
    static constexpr const char* default_field_name = "message";
    /// Development-editor preference that switches the analytics log channel on.
    static constexpr const char* debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    /// When positive, screen names get "_" + this number.
    static int game_mode();
    static void set_game_mode(int mode);

    /// No fields for an empty `_message`, else the fields of its compact text.
    static void LogEvent(AnalyticsEvents _event, std::string_view _message);
    static void LogEvent(const std::string& _event, std::string_view _message);
    /// One field "message" = `value`, or none for an empty value.
    static void Log(AnalyticsEvents event_name, const std::string& value);
    static void Log(const std::string& event_name, const std::string& value);
    /// One field.
    static void Log(AnalyticsEvents event_name, const std::string& field_name, FieldValue value);
    static void Log(const std::string& event_name, const std::string& field_name, FieldValue value);
    /// The core operation: checks the name (trimmed, 1 to 40 characters) and raises OnLogEvent on
    /// mobile platforms; a refused event is logged as an error.
    static void Log(const std::string& event_name, const Fields& fields);
    /// "StartApplication" without fields.
    static void LogStartApplication();

    /// The fields of a compact text, in order; a repeated name keeps its first value.
    static Fields ConvertStringToFieldss(std::string_view message);
    /// "name:value" joined by ';'; empty for no fields.
    static std::string ConvertFieldsToString(const Fields& fields);
    /// False (with an error) for a name containing a space, ':' or '.'.
    static bool validateParam(std::string_view param);

    /// Every accepted event, on mobile platforms only.
    static void add_OnLogEvent(const LogEventHandler& handler);
    static void remove_OnLogEvent(const LogEventHandler& handler);
    /// Every scene change, before its screen event is logged.
    static void add_OnScreenViewLog(const ScreenViewHandler& handler);
    static void remove_OnScreenViewLog(const ScreenViewHandler& handler);

private:
    struct State;
    static State& state();
    static void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    static void OnSimulatedScreen(const std::string& transition_name);
};

}  // namespace ZUV::Analytics
