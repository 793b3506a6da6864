/*
 * Turns a whole sound file held in a string into interleaved 16-bit samples. libsndfile pulls the
 * bytes through a table of callbacks that share one cursor, and `Decode` checks the header, then
 * copies blocks until none are left. Each problem found ends in `Refuse`, which throws, so a
 * caller gets either a complete result or an exception.
 */
#include "engine/SoundClip.hpp"

#include <sndfile.h>

#include <algorithm>

// The desktop's decoder: libsndfile (Ogg Vorbis, WAV and the rest it reads).
namespace engine {

namespace {

// libsndfile reads the file from memory through these.
struct SoundMemoryFile {
    // Borrowed, not copied: the string must outlive the open handle.
    const std::string& bytes;
    sf_count_t at = 0;
};

sf_count_t SoundMemoryLength(void* file) { return static_cast<sf_count_t>(static_cast<SoundMemoryFile*>(file)->bytes.size()); }

sf_count_t SoundMemorySeek(sf_count_t offset, int whence, void* file) {
    auto& f = *static_cast<SoundMemoryFile*>(file);
    const auto size = static_cast<sf_count_t>(f.bytes.size());
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f.at + offset : size + offset;
    // The cursor stays within 0..size, so `left` in the read callback cannot be negative.
    f.at = std::clamp<sf_count_t>(to, 0, size);
    return f.at;
}

sf_count_t SoundMemoryRead(void* out, sf_count_t count, void* file) {
    auto& f = *static_cast<SoundMemoryFile*>(file);
    const sf_count_t left = static_cast<sf_count_t>(f.bytes.size()) - f.at;
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    std::memcpy(out, f.bytes.data() + f.at, static_cast<std::size_t>(n));
    f.at += n;
    return n;
}

sf_count_t SoundMemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t SoundMemoryTell(void* file) { return static_cast<SoundMemoryFile*>(file)->at; }

}  // namespace

DecodedSound SoundClip::Decode(const std::string& name, const std::string& bytes) {
    if (bytes.empty()) Refuse(name, "the file is empty");
    SoundMemoryFile file{bytes};
    SF_VIRTUAL_IO io{&SoundMemoryLength, &SoundMemorySeek, &SoundMemoryRead, &SoundMemoryWrite, &SoundMemoryTell};
    // Zeroed because libsndfile expects `format` to be 0 when opening for reading.
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound) Refuse(name, sf_strerror(nullptr));
    // Closes the handle on return and on each later `Refuse`. Declared after `file`, it is
    // destroyed first, while the callbacks' data still exists.
    struct Closer {
        SNDFILE* s;
        ~Closer() { sf_close(s); }
    } closer{sound};
    if (info.channels < 1 || info.channels > 8) Refuse(name, "unsupported channel count " + std::to_string(info.channels));
    if (info.samplerate < 1000 || info.samplerate > 192000)
        Refuse(name, "unsupported sample rate " + std::to_string(info.samplerate));
    if (info.frames < 0 || info.frames > kMaxFrames) Refuse(name, "too long (" + std::to_string(info.frames) + " frames)");
    DecodedSound out;
    out.channels = info.channels;
    out.frequency = info.samplerate;
    // The header's frame count is only a hint: read what is really there, in blocks.
    constexpr sf_count_t kBlock = 4096;
    std::vector<std::int16_t> block(static_cast<std::size_t>(kBlock * info.channels));
    out.samples.reserve(static_cast<std::size_t>(std::min<sf_count_t>(info.frames, kMaxFrames) * info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_short(sound, block.data(), kBlock);
        if (got <= 0) break;
        // `got` counts frames, not samples: 4096 stereo frames append 8192 values.
        out.samples.insert(out.samples.end(), block.begin(), block.begin() + got * info.channels);
        // The limit is checked again on what was read, since the header may have promised less;
        // memory overshoots by at most one block.
        if (out.frames() > kMaxFrames) Refuse(name, "too long");
    }
    // The loop ends alike at end of file and on a read error; this tells them apart.
    if (sf_error(sound) != SF_ERR_NO_ERROR) Refuse(name, sf_strerror(sound));
    if (out.samples.empty()) Refuse(name, "no samples (truncated?)");
    return out;
}

}  // namespace engine
