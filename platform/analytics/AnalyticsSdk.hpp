#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::analytics {

/// One parameter of an analytics event: a 64-bit integer, a double or a text.
struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// Stand-in for the analytics service SDK: it records every event it is given in the event
/// journal (`"sdk": "analytics"`) as the service would receive it. Main thread only.
class AnalyticsSdk {
public:
    /// The SDK's predefined screen-view event and its parameters.
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* ParameterScreenClass = "screen_class";
    static constexpr const char* ParameterScreenName = "screen_name";

    /// An event by name alone.
    static void LogEvent(const std::string& name);
    /// An event with its parameters; a repeated parameter name keeps its last value, as the service does.
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
};

}  // namespace platform::analytics
