/*
 * Checks, types and distributes analytics events and derives screen events from scene changes. The
 * LogEvent and Log overloads narrow down to the one taking Fields, which trims and measures the
 * name, applies the editor's checks and raises OnLogEvent on mobile platforms. Scene changes reach
 * the same point through OnActiveSceneChanged, after the screen handlers have seen the name, and
 * simulated screens go there directly. The handler lists live in a State whose construction makes
 * the scene subscriptions, so these exist from the first call that reaches state().
 */
#include "analytics/AnalyticsManager.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "analytics/CharacterText.hpp"
#include "engine/Application.hpp"
#include "engine/Context.hpp"
#include "engine/EnumTable.hpp"
#include "engine/SceneManager.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/utils/Utils.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::Analytics {
namespace {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

template <typename Handler>
void Remove(std::vector<Handler>& handlers, const Handler& handler) {
    // As a multicast event does: the last equal subscription goes.
    const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
    // A reverse iterator's base() lies one past its element, so the step by next() is what makes
    // it point at the element itself. Removing A from A, B, A leaves A, B.
    if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

/// Calls every handler of a snapshot, so that handlers may subscribe or leave meanwhile; a
/// failing handler is logged under `context` and the others still run.
template <typename Handler, typename... Args>
void Raise(const std::vector<Handler>& handlers, std::string_view context, Args&... args) {
    const std::vector<Handler> snapshot = handlers;
    for (const Handler& handler : snapshot) {
        try {
            // Arguments are passed as lvalues: a screen name rewritten by one handler is what the
            // next handler and the caller see.
            handler(args...);
        } catch (...) {
            ZUVDebugExtensions::CurrentException(ZUVDebug::Analytics, context);
        }
    }
}

/// Digits with at most one '.': a float with the dot, else a 32-bit integer; anything else,
/// or a number that does not fit, stays text.
FieldValue TypedValue(std::string_view text) {
    // "12" becomes an integer and "1.5" a float, while "-5", "1e3" and "1.2.3" fail this test and
    // stay text.
    const auto dots = std::count(text.begin(), text.end(), '.');
    const bool numeric =
        dots <= 1 && std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    if (!numeric) return std::string(text);
    const char* end = text.data() + text.size();
    if (dots == 1) {
        float number = 0;
        const auto parsed = std::from_chars(text.data(), end, number);
        return parsed.ec == std::errc() && parsed.ptr == end ? FieldValue(number) : FieldValue(std::string(text));
    }
    std::int32_t number = 0;
    const auto parsed = std::from_chars(text.data(), end, number);
    // "3000000000" exceeds a signed 32-bit integer, so ec reports an error and it stays text. An
    // empty text passes the digit test above, having no character to fail it, and also ends here
    // as text.
    return parsed.ec == std::errc() && parsed.ptr == end && !text.empty() ? FieldValue(number)
                                                                          : FieldValue(std::string(text));
}

void Add(Fields& fields, std::string_view name, FieldValue value) {
    const bool listed = std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
    if (!listed) fields.push_back({std::string(name), std::move(value)});
}

/// One piece of the compact text: "value", or "name:value" where the value runs to the end of
/// the piece (a ':' inside it is kept), without blanks and separators around it.
void AddPiece(Fields& fields, std::string_view piece) {
    constexpr char separator = AnalyticsManager::value_separator;
    // With ":level::3:" the name spans positions 1 to 5, the value starts at 8 as "3:", loses its
    // last separator and becomes the integer 3. An empty piece, or one of separators only, adds
    // nothing.
    const std::size_t start = piece.find_first_not_of(separator);
    if (start == std::string_view::npos) return;
    const std::size_t nameEnd = piece.find(separator, start);
    const std::string_view first = piece.substr(start, nameEnd - start);
    const std::size_t valueStart =
        nameEnd == std::string_view::npos ? nameEnd : piece.find_first_not_of(separator, nameEnd);
    if (valueStart == std::string_view::npos) {
        // A piece without a value, such as "done" or "done:", becomes the default field, and its
        // text is not typed: "7" stays the text "7".
        Add(fields, AnalyticsManager::default_field_name, std::string(first));
        return;
    }
    std::string_view value = piece.substr(valueStart);
    value = value.substr(0, value.find_last_not_of(separator) + 1);
    Add(fields, first, TypedValue(engine::detail::Trim(value)));
}

}  // namespace

struct AnalyticsManager::State {
    int game_mode = 0;
    std::vector<LogEventHandler> OnLogEvent;
    std::vector<ScreenViewHandler> OnScreenViewLog;

    State() {
        engine::SceneManager::add_activeSceneChanged(&AnalyticsManager::OnActiveSceneChanged);
        SceneManagement::SceneLoaderBase::add_OnSimulatedScreen(&AnalyticsManager::OnSimulatedScreen);
    }
};

AnalyticsManager::State& AnalyticsManager::state() { return engine::Context::Of<State>(); }

int AnalyticsManager::game_mode() { return state().game_mode; }
void AnalyticsManager::set_game_mode(int mode) { state().game_mode = mode; }

void AnalyticsManager::LogEvent(AnalyticsEvents _event, std::string_view _message) {
    LogEvent(engine::EnumToString(_event), _message);
}

void AnalyticsManager::LogEvent(const std::string& _event, std::string_view _message) {
    Log(_event, _message.empty() ? Fields() : ConvertStringToFieldss(_message));
}

void AnalyticsManager::Log(AnalyticsEvents event_name, const std::string& value) {
    Log(engine::EnumToString(event_name), value);
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& value) {
    if (value.empty()) Log(event_name, Fields());
    else Log(event_name, default_field_name, value);
}

void AnalyticsManager::Log(AnalyticsEvents event_name, const std::string& field_name, FieldValue value) {
    Log(engine::EnumToString(event_name), field_name, std::move(value));
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& field_name, FieldValue value) {
    Log(event_name, Fields{{field_name, std::move(value)}});
}

void AnalyticsManager::Log(const std::string& event_name, const Fields& fields) {
    // Trimmed first: blanks around a name must neither pass nor fail the length check.
    const std::string name(engine::detail::Trim(event_name));
    // Counted in code points, not bytes: 40 Cyrillic letters take 80 bytes and still pass.
    const std::size_t length = CharacterText::Count(name);
    if (length == 0 || length > event_name_limit) {
        ZUVDebugExtensions::Error(ZUVDebug::Analytics, "Invalid parameter name: Param names can be 1.." +
                                                           std::to_string(event_name_limit) + " characters long!");
        return;
    }
    // The character check runs in the editor only, on the event name and then on each field name;
    // one bad name drops the whole event. Elsewhere the length alone decides.
    if (Utils::isEditor()) {
        ZUVDebugExtensions::Log(ZUVDebug::Analytics, name + " " + ConvertFieldsToString(fields));
        if (!validateParam(name)) return;
        for (const auto& field : fields)
            if (!validateParam(field.name)) return;
    }
    if (!engine::Application::isMobilePlatform()) return;
    Raise(state().OnLogEvent, "Log Event", name, fields);
}

void AnalyticsManager::LogStartApplication() { Log(engine::EnumToString(AnalyticsEvents::StartApplication), Fields()); }

Fields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
    Fields fields;
    while (!message.empty()) {
        const std::size_t end = std::min(message.find(field_separator), message.size());
        AddPiece(fields, message.substr(0, end));
        // The last piece ends at the text's size, where end + 1 would overrun the view; the
        // minimum empties it and ends the loop. "level:3;done" gives level = 3 and message =
        // "done".
        message.remove_prefix(std::min(end + 1, message.size()));
    }
    return fields;
}

// Not an exact inverse of the parser: a float 2 is written as "2" and would be read back as an
// integer.
std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
    std::string text;
    for (const auto& field : fields) {
        if (!text.empty()) text += field_separator;
        text += field.name;
        text += value_separator;
        text += field.ValueText();
    }
    return text;
}

bool AnalyticsManager::validateParam(std::string_view param) {
    if (param.find_first_of(" :.") == std::string_view::npos) return true;
    ZUVDebugExtensions::Error(ZUVDebug::Analytics,
                              "Invalid parameter name: Param names may only contain alphanumeric characters and "
                              "underscores '_', and must start with an alphabetic character.\nName: " +
                                  std::string(param));
    return false;
}

void AnalyticsManager::add_OnLogEvent(const LogEventHandler& handler) {
    // Empty delegates are refused, so that Raise never calls one. A handler added twice is called
    // twice and needs two removals.
    if (handler) state().OnLogEvent.push_back(handler);
}
void AnalyticsManager::remove_OnLogEvent(const LogEventHandler& handler) { Remove(state().OnLogEvent, handler); }
void AnalyticsManager::add_OnScreenViewLog(const ScreenViewHandler& handler) {
    if (handler) state().OnScreenViewLog.push_back(handler);
}
void AnalyticsManager::remove_OnScreenViewLog(const ScreenViewHandler& handler) {
    Remove(state().OnScreenViewLog, handler);
}

// Between the unloading of one scene and the activation of the next, no scene is active: that is no screen.
void AnalyticsManager::OnActiveSceneChanged(engine::Scene, engine::Scene next) {
    if (!next.IsValid()) return;
    std::string name = next.name();
    if (name == SceneManagement::SceneLoaderBase::none_scene) return;
    if (game_mode() > 0) name += "_" + std::to_string(game_mode());
    // Handlers get the name with its suffix, for example "Menu_2" in mode 2, and their edits flow
    // into the event below.
    Raise(state().OnScreenViewLog, "OnScreenViewLog", name, next);
    if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

void AnalyticsManager::OnSimulatedScreen(const std::string& transition_name) {
    // Takes neither the mode suffix nor the screen handlers; an empty name gives a LogScreen event
    // without fields.
    Log(AnalyticsEvents::LogScreen, transition_name);
}

}  // namespace ZUV::Analytics
