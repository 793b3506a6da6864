#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/SoundClip.hpp"
#include "localization/LocalizationManager.hpp"
#include "localization/LocalizationResources.hpp"
#include "tests/support/GameFixture.hpp"

namespace zuv::test {

/// The game fixture with a sound store: tones of known lengths found by name.
class AudioFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ZUV::LocalizationManager::set_storage(std::make_shared<ZUV::LocalizationResources>());
    }
    /// A mono 48 kHz tone named `name`, `seconds` long, findable by name.
    static std::shared_ptr<engine::SoundClip> AddTone(const std::string& name, double seconds) {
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
};

}  // namespace zuv::test
