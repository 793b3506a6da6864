#pragma once

#include <charconv>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/EnumTable.hpp"

namespace ZUV {

/// Texts: enumeration values by name, list texts for the log, HTML references, digests.
/// Called as Utils::ToEnum and so on.
class TextTools {
public:
    /// The value of E named `value`, ignoring letter case; `defaultValue` for an empty text or
    /// one that names no value. Never throws.
    template <engine::NamedEnum E>
    static E ToEnum(std::string_view value, E defaultValue = E{}) noexcept {
        return engine::EnumParse<E>(value, true).value_or(defaultValue);
    }
    /// Adds the name of `value` to a set of texts.
    template <typename Set, engine::NamedEnum E>
    static void Add(Set& set, E value) {
        set.insert(engine::EnumToString(value));
    }

    /// "Length = " + count + "\n", then index + ":\t" + element + "\n" per element (an empty
    /// text for a none element).
    template <std::ranges::input_range List>
    static std::string ConvertToString(const List& list) {
        if constexpr (IsDictionary<List>) {
            std::string text = Header(std::ranges::distance(list));
            for (const auto& [key, value] : list) text += Text(key) + ":\t" + Text(value) + "\n";
            return text;
        } else {
            return Header(std::ranges::distance(list)) + EnumerableToString(list);
        }
    }
    /// The element lines of ConvertToString without the header.
    template <std::ranges::input_range Sequence>
    static std::string EnumerableToString(const Sequence& sequence) {
        std::string text;
        std::size_t index = 0;
        for (const auto& element : sequence) text += std::to_string(index++) + ":\t" + Text(element) + "\n";
        return text;
    }

    /// `str` without its numeric character references ("&#" through the next ";"). A "&#"
    /// that no ";" follows is kept with the rest of the text.
    static std::string UnencodeHtml(std::string_view str);
    /// The MD5 digest of the text's bytes as 32 lowercase hexadecimal digits.
    static std::string Md5Sum(std::string_view text);

private:
    template <typename R>
    static constexpr bool IsDictionary = requires(std::ranges::range_value_t<R> entry) {
        entry.first;
        entry.second;
    };

    static std::string Header(std::ptrdiff_t count) { return "Length = " + std::to_string(count) + "\n"; }

    /// An element's text for the list texts; none gives an empty text.
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>)
                if (value == nullptr) return {};
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char text[32];
            return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
        } else if constexpr (engine::NamedEnum<T>) {
            return engine::EnumToString(value);
        } else if constexpr (requires { value == nullptr; *value; } || requires { value.has_value(); *value; }) {
            return value ? Text(*value) : std::string();
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace ZUV
