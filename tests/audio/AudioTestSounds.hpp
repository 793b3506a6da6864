#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "audio/AudioControllerBase.hpp"
#include "engine/SoundClip.hpp"
#include "localization/LocalizationManager.hpp"
#include "localization/LocalizationResources.hpp"
#include "tests/support/GameFixture.hpp"

namespace zuv::test {

/// A mono 48 kHz tone named `name`, `seconds` long, findable by name in the sound store (one made
/// when none is set).
inline std::shared_ptr<engine::SoundClip> StoreTone(const std::string& name, double seconds) {
    if (!ZUV::LocalizationManager::storage())
        ZUV::LocalizationManager::set_storage(std::make_shared<ZUV::LocalizationResources>());
    engine::DecodedSound sound;
    sound.channels = 1;
    sound.frequency = 48000;
    const auto frames = static_cast<std::size_t>(seconds * 48000);
    sound.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i)
        sound.samples[i] = static_cast<std::int16_t>(9000 * std::sin(static_cast<double>(i) * 0.0576));
    auto clip = std::make_shared<engine::SoundClip>(name, std::move(sound));
    ZUV::LocalizationManager::AddSound(clip, false);
    return clip;
}

/// Whether `name` is playing; stopped then, so that the next look sees only a later start.
inline bool TakeSound(const std::string& name) {
    const bool playing = ZUV::Audio::AudioControllerBase::IsSoundPlaying(name);
    ZUV::Audio::AudioControllerBase::StopSound(name);
    return playing;
}

/// The game fixture with a sound store: tones of known lengths found by name.
class AudioFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ZUV::LocalizationManager::set_storage(std::make_shared<ZUV::LocalizationResources>());
    }
    /// A mono 48 kHz tone named `name`, `seconds` long, findable by name.
    static std::shared_ptr<engine::SoundClip> AddTone(const std::string& name, double seconds) {
        return StoreTone(name, seconds);
    }
};

}  // namespace zuv::test
