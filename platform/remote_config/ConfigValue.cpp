/*
 * Reads a value's text as a flag, where unknown words are false, or as a whole number, where they
 * throw.
 */
#include "platform/remote_config/ConfigValue.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace platform::remote {

bool ConfigValue::BooleanValue() const {
    std::string lower = text;
    // tolower is undefined for negative char values, hence the unsigned parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "1" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

std::int64_t ConfigValue::LongValue() const {
    if (text.empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12abc" fails the end test;
    // overflow sets error.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("remote config: not a whole number: " + text);
    return value;
}

}  // namespace platform::remote
