/*
 * Starts the click sound named in the settings, set to ignore pause, then asks for a 20
 * millisecond vibration.
 */
#include "audio/ButtonClickSound.hpp"

#include "audio/AudioControllerBase.hpp"
#include "audio/Vibration.hpp"
#include "foundation/settings/ZUVSettings.hpp"

namespace ZUV::Audio {

void ButtonClickSound::Play() {
    AudioControllerBase::Play(std::vector<std::string>{ZUVSettings::settings().click_btn_sound}).IgnorePause(true).Start();
    Vibration::Vibrate(20);
}

}  // namespace ZUV::Audio
