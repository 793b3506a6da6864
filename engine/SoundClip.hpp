#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A clip's samples: 16-bit PCM, interleaved, at its own rate.
struct DecodedSound {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int frequency = 0;
    /// Sample frames (one sample per channel each).
    std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};

/// A shipped sound file (".wav", ".ogg", ".flac", ".mp3"), known by its name; decoded on first use.
/// A file that does not decode is an empty clip (length 0) whose error names the file.
class SoundClip {
public:
    SoundClip(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    /// A clip made from samples already decoded (tests, synthesised sounds).
    SoundClip(std::string name, DecodedSound decoded);
    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }

    /// Length in seconds at pitch 1; 0 for an empty or undecodable clip.
    float length() const;
    /// Length in sample frames.
    std::int64_t samples() const;
    int channels() const;
    int frequency() const;
    /// Decodes on first use; a failure is logged once, naming the file.
    const std::shared_ptr<const DecodedSound>& decoded() const;
    /// Why the file did not decode; empty when it did (or was not tried).
    const std::string& error() const { return error_; }

    /// The longest clip decoded, in sample frames per channel (10 minutes at 48 kHz).
    static constexpr std::int64_t kMaxFrames = 48000LL * 600;
    /// Decodes `bytes` (named `name` in the error); throws std::runtime_error naming the file.
    /// libsndfile on the desktop (engine/SoundClipSndfile.cpp), stb_vorbis in the browser.
    static DecodedSound Decode(const std::string& name, const std::string& bytes);

private:
    [[noreturn]] static void Refuse(const std::string& name, const std::string& why);
    std::string name_;
    std::string bytes_;
    mutable std::shared_ptr<const DecodedSound> decoded_;
    mutable std::string error_;
    mutable bool tried_ = false;
};

}  // namespace engine
