/*
 * Turns an enumerator list into the enumeration itself and, from the same text, an array of value
 * and name pairs. The macros stringise the list, CountEnumItems sizes the array and ParseEnum
 * fills it, numbering items as the language does. kEnumTable holds the result as a constant, and
 * the lookups below scan it from the front. The table is found through an overload of
 * EngineEnumTable picked by the enumeration's type.
 */
#pragma once

// Enumerations with a name table. Declare with
//     ENGINE_ENUM(Color, int, Red, Green = 5, Blue)
// (initializers must be integer literals) and use EnumName / EnumParse / EnumEntries.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace detail {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Counts the items so that ParseEnum's N is known at compile time. What follows the last comma
// counts only if it isn't blank, so "Red, Green = 5," gives 2.
constexpr std::size_t CountEnumItems(std::string_view text) {
    std::size_t count = 0;
    while (!Trim(text).empty()) {
        ++count;
        const auto comma = text.find(',');
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return count;
}

// Reads one initializer with an optional sign and 0x prefix: "-0x1F" sets negative, switches to
// base 16 and gives 1 * 16 + 15 = 31, returned as -31.
constexpr long long ParseInteger(std::string_view s) {
    s = Trim(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s = Trim(s.substr(1));
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    long long value = 0;
    for (char c : s) {
        // Digit separators and integer suffixes don't change the value: 1'000u reads as 1000.
        if (c == '\'' || c == 'u' || c == 'U' || c == 'l' || c == 'L') continue;
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        // Reached while the constant table is evaluated, this throw becomes a compile error.
        if (digit < 0 || digit >= base) throw "enum initializers must be integer literals";
        value = value * base + digit;
    }
    return negative ? -value : value;
}

// For "Red, Green = 5, Blue" the values are 0, 5 and 6: an initializer resets next, and the
// increment carries it on to the following item. N has to be CountEnumItems(text).
template <typename E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> ParseEnum(std::string_view text) {
    std::array<EnumEntry<E>, N> entries{};
    long long next = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const auto comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        // The last item has no comma: npos makes the substr above take all that is left, and the
        // text is then emptied.
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
        const auto equals = item.find('=');
        if (equals != std::string_view::npos) next = ParseInteger(item.substr(equals + 1));
        entries[i] = {static_cast<E>(next), Trim(item.substr(0, equals))};
        ++next;
    }
    return entries;
}

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace detail

// The parameter is unnamed and serves only to select the overload by type. Names in the table are
// views into the string literal, which lasts for the whole program.
#define ENGINE_ENUM_TABLE_(Name, ...)                                                     \
    constexpr auto EngineEnumTable(Name) {                                                \
        constexpr std::string_view text = #__VA_ARGS__;                                   \
        return ::engine::detail::ParseEnum<Name, ::engine::detail::CountEnumItems(text)>( \
            text);                                                                        \
    }

/// Declares `enum class Name : Underlying { ... }` with a name table (namespace scope).
#define ENGINE_ENUM(Name, Underlying, ...)      \
    enum class Name : Underlying { __VA_ARGS__ }; \
    [[maybe_unused]] ENGINE_ENUM_TABLE_(Name, __VA_ARGS__)

/// The same for an enumeration declared inside a class.
#define ENGINE_NESTED_ENUM(Name, Underlying, ...) \
    enum class Name : Underlying { __VA_ARGS__ };   \
    friend ENGINE_ENUM_TABLE_(Name, __VA_ARGS__)

// The friend form is found through the argument's type, which is how nested enumerations qualify.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EngineEnumTable(e); };

template <NamedEnum E>
inline constexpr auto kEnumTable = EngineEnumTable(E{});

/// Every declared value of E with its name, in declaration order.
template <NamedEnum E>
constexpr const auto& EnumEntries() {
    return kEnumTable<E>;
}

/// The declared name of `value`, or empty when it is not a declared value.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    // If two names share a value, the one declared first is returned.
    for (const auto& entry : kEnumTable<E>)
        if (entry.value == value) return entry.name;
    return {};
}

/// The declared name, or the number when `value` is not declared.
template <NamedEnum E>
std::string EnumToString(E value) {
    const auto name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

/// The value named `name` (optionally ignoring letter case), or none.
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
    for (const auto& entry : kEnumTable<E>)
        if (ignoreCase ? detail::EqualsIgnoreCase(entry.name, name) : entry.name == name)
            return entry.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool EnumIsDeclared(E value) {
    return !EnumName(value).empty();
}

}  // namespace engine
