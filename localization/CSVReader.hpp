#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ZUV {

/// Reads the comma-separated text tables: a header of column names, then one row per line.
class CSVReader {
public:
    /// A field: a 32-bit integer or a float when it reads as one (whatever the machine's
    /// locale), else its text.
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value, std::less<>>;

    static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";

    /// The rows after the header, in line order; empty for one line or none. A line whose
    /// first field is empty is skipped; fields lose their outer quotes and every backslash.
    static std::vector<Row> Read(std::string_view data);

    /// The fields of one line, split at the commas followed by an even number of quotes.
    static std::vector<std::string_view> SplitFields(std::string_view line);
    /// The value's own text form (7 for "007", shortest round-trip form for floats).
    static std::string ToText(const Value& value);
};

}  // namespace ZUV
