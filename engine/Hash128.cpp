/*
 * Converts a 128-bit hash to text and back, each 64-bit half taking 16 digits.
 */
#include "engine/Hash128.hpp"

#include <cstdio>

namespace engine {
namespace {

std::optional<std::uint64_t> HexHalf(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        // For 1f, value goes from 1 to 1 * 16 + 15 = 31. Sixteen digits fill the 64 bits exactly;
        // more would push the first ones out.
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

}  // namespace

std::string Hash128::ToString() const {
    char text[33];
    // Zero padding keeps the length at the 32 that Parse insists on, even for small halves; the
    // 33rd char holds the terminator.
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    const auto high = HexHalf(text.substr(0, 16));
    const auto low = HexHalf(text.substr(16));
    if (!high || !low) return std::nullopt;
    return Hash128{*high, *low};
}

}  // namespace engine
