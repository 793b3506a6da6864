/*
 * Renders a field's value as text by visiting the variant, with one template serving all number
 * kinds.
 */
#include "analytics/AnalyticsField.hpp"

#include <charconv>

namespace ZUV::Analytics {
namespace {

template <typename Number>
std::string NumberText(Number value) {
    // Enough for the longest result, a double of 24 characters; to_chars adds no terminator, so
    // its end pointer bounds the string.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

struct ToText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    template <typename Number>
    std::string operator()(Number value) const {
        return NumberText(value);
    }
};

}  // namespace

std::string AnalyticsField::ValueText() const { return std::visit(ToText{}, value); }

}  // namespace ZUV::Analytics
