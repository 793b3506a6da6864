#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Prefs.hpp"

namespace app {

/// Authored values as a script writes them: texts bare, numbers in their shortest form,
/// true/false, lists and records as compact JSON.
class FieldText {
public:
    static std::string Format(const nlohmann::json& value);
    /// `text` as a value of the same kind as `like` (a field's current value); none when it
    /// does not read as one. Texts and enumeration names are taken as they are.
    static std::optional<nlohmann::json> Parse(std::string_view text, const nlohmann::json& like);
    /// `text` as JSON when it is a JSON value (5, true, null, "quoted", [1, 2]), else as a text.
    static nlohmann::json ParseAny(std::string_view text);
    /// A number in its shortest round-trip form ("0.8", "200", "1e+20").
    static std::string Number(double value);
    static std::string Number(float value);
    /// A stored preference as a script writes it: the number, or the text itself.
    static std::string Pref(const engine::PrefsValue& value);
};

}  // namespace app
