#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioControllerBase.hpp"
#include "audio/StreamGroup.hpp"

namespace ZUV {

using Audio::AudioControllerBase;
using Audio::AudioStreamContainer;
using Audio::PlayingSoundRef;
using Audio::AudioHandler;

/// The game's sound operations, by group. Class-level; an unknown group logs and does nothing.
class AudioController : public AudioControllerBase {
public:
    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    static AudioStreamContainer* GetGroup(StreamGroup group) { return AudioControllerBase::GetGroup(static_cast<int>(group)); }
    /// The group's volume, not stored.
    static void SetStreamsVolume(StreamGroup group, float volume);
    static void SetStreamsVolume(float volume, bool is_music);
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
    /// Mutes or unmutes the music group, stored.
    static void EnableMusic(bool param);
    static int StopSound(const std::string& snd_name, StreamGroup group);
    static void Release(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);
    static PlayingSoundRef PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                     float volume_override = 1, bool loop = false);
    static PlayingSoundRef PlaySound(const std::shared_ptr<engine::SoundClip>& clip, StreamGroup group = StreamGroup::FX,
                                     float volume_override = 1, bool loop = false);
    /// The names in order, `interval` seconds before each when above 0.
    static PlayingSoundRef PlaySound(const std::vector<std::string>& snd_name, StreamGroup group = StreamGroup::FX,
                                     float interval = 0, float volume_override = 1, bool loop = false);
    /// On the caller's own source; answers the started sound's time left in seconds.
    static float PlaySound(const std::shared_ptr<engine::SoundClip>& clip, engine::SoundSource* custom_src,
                           StreamGroup group, float volume_override = 1, bool loop = false, float pitch = 1,
                           const engine::Action& on_complete = {});
};

}  // namespace ZUV
