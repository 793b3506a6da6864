#pragma once

#include <string>

namespace engine {

/// A shipped sound file (".wav", ".ogg", ".mp3"), known by its name; decoding is the mixer's.
class SoundClip {
public:
    SoundClip(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

}  // namespace engine
