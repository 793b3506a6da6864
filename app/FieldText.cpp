/*
 * Converts between JSON or preference values and the plain text of scripts and messages. Parsing
 * goes through one helper that turns a content error into no value, and the callers decide whether
 * that is a refusal or a plain string.
 */
#include "app/FieldText.hpp"

#include <charconv>

#include "engine/FieldCodec.hpp"
#include "engine/JsonText.hpp"

namespace app {
namespace {

// The shortest digits that read back as the same N. Float keeps its own instance: 0.1f gives
// "0.1", but widened to double it would give "0.10000000149011612".
template <typename N>
std::string Shortest(N value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Script arguments are outside input like content: the same limits apply.
std::optional<nlohmann::json> ParseJson(std::string_view text) {
    try {
        return engine::JsonText::Parse(text);
    } catch (const engine::ContentError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string FieldText::Format(const nlohmann::json& value) {
    // Scene data may hold texts that are not UTF-8; they are shown, not refused.
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> FieldText::Parse(std::string_view text, const nlohmann::json& like) {
    // Taken as it stands, so 12 stays the text "12" and quotes are kept.
    if (like.is_string()) return nlohmann::json(std::string(text));
    auto value = ParseJson(text);
    if (!value) return std::nullopt;
    // Null accepts any JSON, and whole and fractional numbers count as one kind: 5 may replace
    // 1.5.
    const bool sameKind = like.is_null() || (like.is_number() && value->is_number()) ||
                          (like.is_boolean() && value->is_boolean()) || (like.is_array() && value->is_array()) ||
                          (like.is_object() && value->is_object());
    if (!sameKind) return std::nullopt;
    return value;
}

nlohmann::json FieldText::ParseAny(std::string_view text) {
    auto value = ParseJson(text);
    // Unquoted words such as hello are not JSON and become strings, while true becomes a boolean.
    return value ? *value : nlohmann::json(std::string(text));
}

std::string FieldText::Number(double value) { return Shortest(value); }

std::string FieldText::Number(float value) { return Shortest(value); }

std::string FieldText::Pref(const engine::PrefsValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) return Number(*number);
    return std::get<std::string>(value);
}

}  // namespace app
