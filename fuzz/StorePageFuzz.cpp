// Feeds arbitrary bytes to the reading of the Android store's application page, as the store
// (or whatever answers in its place) may send: every search stays within the page.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/AndroidStorePage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    ZUV::ApplicationInfo info;
    const bool read = ZUV::AndroidStorePage::Parse(ZUV::AndroidStorePage::Decoded(page), info);
    // What was read is text of the page (the name without its character references).
    for (const std::string* field : {&info.artworkUrl100, &info.artistId, &info.version})
        if (field->size() > page.size() + 16) __builtin_trap();
    if (!read && !info.trackName.empty()) __builtin_trap();
    return 0;
}
