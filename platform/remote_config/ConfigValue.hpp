#pragma once

#include <cstdint>
#include <string>

namespace platform::remote {

/// A remote-config value as the SDK answers it: held as text, read as the kind asked for.
struct ConfigValue {
    std::string text;

    const std::string& StringValue() const { return text; }
    /// "true", "1", "t", "yes", "y" and "on" (any case) read as true, anything else as false.
    bool BooleanValue() const;
    /// The text as a whole 64-bit number, 0 for the empty text; other texts throw std::invalid_argument.
    std::int64_t LongValue() const;
};

}  // namespace platform::remote
