/*
 * Starts gameplay effects through the audio controller, by name or by clip, in the FX group; only
 * the clip version checks for null.
 */
#include "gameplay/GameSounds.hpp"

#include "audio/AudioControllerBase.hpp"
#include "audio/StreamGroup.hpp"

namespace Game {

void GameSounds::Play(const char* name) {
    ZUV::Audio::AudioControllerBase::Play({name}).Group(static_cast<int>(ZUV::StreamGroup::FX)).Start();
}

void GameSounds::Play(const std::shared_ptr<engine::SoundClip>& clip) {
    if (clip) ZUV::Audio::AudioControllerBase::Play({clip}).Group(static_cast<int>(ZUV::StreamGroup::FX)).Start();
}

}  // namespace Game
