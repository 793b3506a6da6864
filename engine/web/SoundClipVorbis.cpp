#include "engine/SoundClip.hpp"

#include <cstdlib>
#include <memory>

// The browser's decoder: stb_vorbis, for the Ogg Vorbis files the game ships (libsndfile would
// bring its FLAC and Opus libraries along into the page).
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

namespace engine {

DecodedSound SoundClip::Decode(const std::string& name, const std::string& bytes) {
    if (bytes.empty()) Refuse(name, "the file is empty");
    int channels = 0, rate = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &raw);
    const std::unique_ptr<short, void (*)(void*)> samples(raw, std::free);
    if (frames < 0 || !raw) Refuse(name, "not an Ogg Vorbis file, or a damaged one");
    if (channels < 1 || channels > 8) Refuse(name, "unsupported channel count " + std::to_string(channels));
    if (rate < 1000 || rate > 192000) Refuse(name, "unsupported sample rate " + std::to_string(rate));
    if (frames > kMaxFrames) Refuse(name, "too long (" + std::to_string(frames) + " frames)");
    if (frames == 0) Refuse(name, "no samples (truncated?)");
    DecodedSound out;
    out.channels = channels;
    out.frequency = rate;
    out.samples.assign(raw, raw + static_cast<std::size_t>(frames) * channels);
    return out;
}

}  // namespace engine
