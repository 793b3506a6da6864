/*
 * Turns a text table into rows of typed values keyed by column name. Read cuts the data into
 * lines, takes the first as the header, splits the others at their unquoted commas and passes the
 * fields through Clean and Typed. Lines and fields travel as views into the caller's text, which
 * must outlive them, while the finished rows own their strings. ToText turns a single value back
 * into text.
 */
#include "localization/CSVReader.hpp"

#include <charconv>

namespace ZUV {
namespace {

// Lines end at "\r\n", "\n\r", "\n" or "\r", the longer pairs first.
std::vector<std::string_view> SplitLines(std::string_view data) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(data.substr(start, i - start));
        const char pair = c == '\n' ? '\r' : '\n';
        // Takes both characters of a pair as one line end. "a\r\nb" gives two lines, while
        // "a\n\nb" gives three, the middle one empty.
        if (i + 1 < data.size() && data[i + 1] == pair) ++i;
        start = i + 1;
    }
    // The rest after the last line end is a line too, empty when the data ends with one; Read
    // skips that one.
    lines.push_back(data.substr(start));
    return lines;
}

std::string Clean(std::string_view field) {
    while (!field.empty() && field.front() == '"') field.remove_prefix(1);
    while (!field.empty() && field.back() == '"') field.remove_suffix(1);
    std::string clean;
    clean.reserve(field.size());
    for (const char c : field)
        if (c != '\\') clean += c;
    return clean;
}

template <typename Number>
bool ParseWhole(const std::string& text, Number& number) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over first.
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Demands that the whole text was used: "12a" stops at the 'a' and stays text.
    return error == std::errc() && stop == end && begin != end;
}

CSVReader::Value Typed(std::string text) {
    // The integer is tried first, so "7" becomes an int and "7.5" a float. A whole number too
    // large for an int, such as "3000000000", fails here and becomes a float.
    int integer = 0;
    if (ParseWhole(text, integer)) return integer;
    float real = 0;
    if (ParseWhole(text, real)) return real;
    return text;
}

}  // namespace

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
    // A comma splits when the quotes after it pair up, as SPLIT_RE's lookahead asks.
    std::size_t quotesAfter = 0;
    for (const char c : line) quotesAfter += c == '"';
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // quotesAfter now counts the quotes still ahead. In a,"b,c",d it is 2 at the first comma,
        // 1 at the one inside the quotes and 0 at the last, so the line splits into three fields.
        if (line[i] == '"') --quotesAfter;
        if (line[i] != ',' || quotesAfter % 2 != 0) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    std::vector<Row> rows;
    const auto lines = SplitLines(data);
    if (lines.size() <= 1) return rows;
    const auto header = SplitFields(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = SplitFields(lines[i]);
        // The test is on the raw field: a line starting with a comma is skipped, one starting with
        // an empty pair of quotes is kept.
        if (fields.empty() || fields[0].empty()) continue;
        Row row;
        // A short line leaves its missing columns out of the row, and fields beyond the header are
        // dropped. Of two columns with the same name the later one wins.
        for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j)
            row.insert_or_assign(std::string(header[j]), Typed(Clean(fields[j])));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CSVReader::ToText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int>(&value)) return std::to_string(*integer);
    // The two other alternatives are ruled out above, so the value is a float, whose shortest form
    // fits well within 32 characters.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return std::string(buffer, end);
}

}  // namespace ZUV
