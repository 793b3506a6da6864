#pragma once

#include <memory>
#include <string>

#include "engine/SoundClip.hpp"

namespace ZUV::Audio {

/// A sound looked up by name in the current language's sounds.
class LanguageAudio {
public:
    /// `multilanguage` is not used: the look-up searches both sets.
    static std::shared_ptr<engine::SoundClip> GetSoundByName(const std::string& name, bool multilanguage = true);
};

}  // namespace ZUV::Audio
