// Feeds arbitrary bytes to the decoding of a sound file, the path every shipped or downloaded
// clip takes before it plays: a bad file must give an error naming it, never a crash or a
// runaway allocation.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/SoundClip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const engine::DecodedSound sound = engine::SoundClip::Decode("fuzzed", bytes);
        if (sound.channels < 1 || sound.frequency < 1 || sound.frames() > engine::SoundClip::kMaxFrames + 4096)
            __builtin_trap();
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).find("\"fuzzed\"") == std::string::npos) __builtin_trap();
    }
    return 0;
}
