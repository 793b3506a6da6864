/*
 * Passes the name to LocalizationManager and returns its result, whatever the second argument is.
 */
#include "audio/LanguageAudio.hpp"

#include "localization/LocalizationManager.hpp"

namespace ZUV::Audio {

std::shared_ptr<engine::SoundClip> LanguageAudio::GetSoundByName(const std::string& name, bool) {
    return LocalizationManager::GetSound(name);
}

}  // namespace ZUV::Audio
