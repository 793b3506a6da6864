#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit content hash, written as 32 lowercase hexadecimal digits (the high half first).
struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    std::string ToString() const;
    /// Exactly 32 hexadecimal digits (either case); none otherwise.
    static std::optional<Hash128> Parse(std::string_view text);

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace engine
