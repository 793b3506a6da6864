/*
 * Decodes a sound file's bytes the first time they are asked for and answers length, channels and
 * rate from the shared result, or zeros when there is none.
 */
#include "engine/SoundClip.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/Log.hpp"

namespace engine {

void SoundClip::Refuse(const std::string& name, const std::string& why) {
    throw std::runtime_error("Sound file \"" + name + "\" cannot be played: " + why);
}

SoundClip::SoundClip(std::string name, DecodedSound decoded)
    : name_(std::move(name)), decoded_(std::make_shared<const DecodedSound>(std::move(decoded))), tried_(true) {}

const std::shared_ptr<const DecodedSound>& SoundClip::decoded() const {
    if (!tried_) {
        // Set before the attempt, so a file that fails is not decoded and logged again; `decoded_`
        // then stays null.
        tried_ = true;
        try {
            decoded_ = std::make_shared<const DecodedSound>(Decode(name_, bytes_));
        } catch (const std::exception& e) {
            error_ = e.what();
            Log::Error(error_);
        }
    }
    return decoded_;
}

std::int64_t SoundClip::samples() const { return decoded() ? decoded()->frames() : 0; }
int SoundClip::channels() const { return decoded() ? decoded()->channels : 0; }
int SoundClip::frequency() const { return decoded() ? decoded()->frequency : 0; }

float SoundClip::length() const {
    const auto& d = decoded();
    // Divided as doubles before narrowing: 72000 frames at 48000 Hz give 1.5 seconds.
    return d && d->frequency > 0 ? static_cast<float>(static_cast<double>(d->frames()) / d->frequency) : 0.0f;
}

}  // namespace engine
