#pragma once

#include <cstddef>
#include <string_view>

/// Texts measured in characters (UTF-8 code points), as the analytics service counts them.
namespace ZUV::Analytics::CharacterText {

inline bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t Count(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

/// The first `limit` characters of `text`, never splitting one.
inline std::string_view First(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(text[i]) && ++characters > limit) return text.substr(0, i);
    return text;
}

}  // namespace ZUV::Analytics::CharacterText
