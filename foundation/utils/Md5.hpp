#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ZUV {

/// The MD5 digest (RFC 1321), for checksums the game compares with its server's; not for
/// security. Its own code, so that every platform has it without a crypto library.
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
};

}  // namespace ZUV
