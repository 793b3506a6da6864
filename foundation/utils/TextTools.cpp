#include "foundation/utils/TextTools.hpp"

#include <openssl/evp.h>

#include "engine/Exception.hpp"

namespace ZUV {

std::string TextTools::UnencodeHtml(std::string_view str) {
    std::string text(str);
    for (std::size_t p = 0; (p = text.find("&#", p)) != std::string::npos;) {
        const std::size_t end = text.find(';', p + 2);
        if (end == std::string::npos) break;  // an unterminated reference stays as written
        text.erase(p, end - p + 1);
    }
    return text;
}

std::string TextTools::Md5Sum(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr))
        throw engine::Exception("Md5Sum: the MD5 digest is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace ZUV
