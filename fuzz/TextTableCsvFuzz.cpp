// Feeds arbitrary bytes to the text table reader in the comma-separated form (column "English").

#include "fuzz/TextTableFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzTextTable(data, size, ZUV::TextFormat::Obsolete);
}
