#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ZUV::Analytics {

/// A field's value: none, a text, a 32- or 64-bit integer, a 32-bit float or a double. Other
/// objects are given as their text.
using FieldValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double>;

/// One named field of an analytics event.
struct AnalyticsField {
    std::string name;
    FieldValue value;

    /// The value as text: numbers in their shortest exact form, none as the empty text.
    std::string ValueText() const;
    friend bool operator==(const AnalyticsField&, const AnalyticsField&) = default;
};

/// An event's fields in order, each name once.
using Fields = std::vector<AnalyticsField>;

}  // namespace ZUV::Analytics
