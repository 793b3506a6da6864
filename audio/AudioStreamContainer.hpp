#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/PlayingSound.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "foundation/settings/AudioGroupSettings.hpp"

namespace engine {
class SceneObject;
}

namespace ZUV::Audio {

class AudioStream;

/// One audio group: a pool of streams on a holder kept across scene changes, the group's
/// stored volume and mute, solo playback, time-scale following and group fades. Main thread.
class AudioStreamContainer {
public:
    /// `snd_name` none (empty) stands for any sound; listeners may change `counter`.
    using CounterCallback = engine::Delegate<void(const std::string& snd_name, int& counter)>;

    AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);
    ~AudioStreamContainer();
    AudioStreamContainer(const AudioStreamContainer&) = delete;
    AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

    float Volume() const { return volume; }
    void set_Volume(float value) { SetVolume(value, false); }
    /// With `save_prefs` the volume is stored and a save asked for the next frame.
    void SetVolume(float volume, bool save_prefs = false);
    /// A fade over `duration` real seconds, five steps a second; plain SetVolume for 0.
    void SetVolume(float volume, float duration, bool save_prefs = false);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    void Mute(bool param, bool save_prefs = false);
    bool IsMuted() const { return mute; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    bool Solo() const { return solo_playing; }
    void set_Solo(bool solo) { solo_playing = solo; }
    bool HandleTimeScale() const { return handle_time_scale; }
    void set_HandleTimeScale(bool handle);
    const std::string& name() const { return stream_type_name; }

    int StopSound(const std::string& snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    void Release() { StopSounds(0); }
    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
    bool IsSoundPlayingAny();
    PlayingSoundRef GetPlaying(const std::string& snd_name) const;
    std::vector<PlayingSoundRef> GetAllPlaying() const;
    /// A free pooled stream; a new source on the holder when every one is busy.
    std::shared_ptr<AudioStream> GetEmpty();
    /// Solo: stops the group's other sounds before a new one.
    void OnPrepareNewSound();
    void BindStream(const std::shared_ptr<AudioStream>& stream) { elements.push_back(stream); }
    void UnbindStream(const AudioStream* stream);
    engine::SceneObject* holder() const { return src_parent.get(); }
    const std::vector<std::shared_ptr<AudioStream>>& streams() const { return elements; }

    SafeEvent<void(const std::string&, int&)> OnSoundPlayingRequest;
    SafeEvent<void(const std::string&, int&)> OnStopSound;
    SafeEvent<void(float)> OnGroupVolumeChanged;
    SafeEvent<void(bool)> OnGroupMuted;

    std::string stream_type_name;
    AudioGroupSettings group_settings;

private:
    void ApplyVolume(float value);
    int Raise(SafeEvent<void(const std::string&, int&)>& event, const std::string& snd_name, int counter);
    static engine::Coroutine FadeGroupVolume(AudioStreamContainer* group, float target, float duration);
    std::string VolumeKey() const { return "zuvgroupvolume" + stream_type_name; }
    std::string MutedKey() const { return "zuvgroupmuted" + stream_type_name; }

    engine::Ref<engine::SceneObject> src_parent;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume = 1;
    bool handle_time_scale = false;
    bool mute = false;
    bool solo_playing = false;
    engine::RoutineHandle fadeVolumeAction;
};

}  // namespace ZUV::Audio
