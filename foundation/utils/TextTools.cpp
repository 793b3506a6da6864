/*
 * Strips numeric character references from text and writes digests as lowercase hexadecimal.
 */
#include "foundation/utils/TextTools.hpp"

#include "foundation/utils/Md5.hpp"

namespace ZUV {

std::string TextTools::UnencodeHtml(std::string_view str) {
    std::string text(str);
    for (std::size_t p = 0; (p = text.find("&#", p)) != std::string::npos;) {
        const std::size_t end = text.find(';', p + 2);
        if (end == std::string::npos) break;  // an unterminated reference stays as written
        // p stays where it is, so the text that closes up is searched next: "a&#1;&#2;b" becomes
        // "ab".
        text.erase(p, end - p + 1);
    }
    return text;
}

std::string TextTools::Md5Sum(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : Md5::Digest(text)) {
        // High half first: byte 0x0A gives "0a".
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
    }
    return hex;
}

}  // namespace ZUV
