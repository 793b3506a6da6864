// Feeds arbitrary bytes to the remote-config document reader, the path a hand-edited or
// truncated "remote_config.json" takes: a bad document is refused with a reason, never a crash.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/remote_config/ConfigValue.hpp"
#include "platform/remote_config/RemoteValues.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = platform::remote::RemoteValues::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.error.empty() && !read.values.empty()) __builtin_trap();
    for (const auto& [key, text] : read.values) {
        const platform::remote::ConfigValue value{text};
        (void)value.BooleanValue();
        try {
            (void)value.LongValue();
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
