#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.hpp"

namespace engine {

class SoundClip;

/// Where a source's output goes: a named mix with its own volume.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;
};

/// Plays one clip at a time on the mixer (engine/AudioDevice.hpp). Flat (heard the same
/// everywhere) unless `spatialBlend` is 1: then heard from its object's position by the
/// listener. A listener pause holds it unless it ignores that pause.
class SoundSource : public Component {
public:
    /// Pitches are kept at least this far from 0, so lengths and waits stay finite.
    static constexpr float kMinPitch = 1.0f / 64.0f;
    static constexpr float kMaxPitch = 8.0f;

    SoundSource();
    ~SoundSource() override;

    const std::shared_ptr<SoundClip>& clip() const { return clip_; }
    /// Sets the clip; a playing source stops first.
    void set_clip(std::shared_ptr<SoundClip> clip);
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Playing, or held by the listener's pause.
    bool isPlaying() const;
    /// Play position in seconds / in sample frames of the clip.
    float time() const;
    void set_time(float seconds);
    std::int64_t timeSamples() const;

    bool loop() const { return loop_; }
    void set_loop(bool loop);
    float volume() const { return volume_; }
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    /// The pitch as asked; the mixer plays it clamped to [kMinPitch, kMaxPitch].
    void set_pitch(float pitch);
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void set_ignoreListenerPause(bool ignore);
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool play) { playOnAwake_ = play; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return mixerGroup_; }
    void set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float blend);

    /// The pitch the mixer plays: `pitch` kept in [kMinPitch, kMaxPitch].
    static float PlayablePitch(float pitch);
    /// The device: follow the object and hold or release for the listener's pause.
    void Follow();
    void ListenerPaused(bool paused);
    /// The device is closing: the OpenAL source is gone.
    void Detach() { id_ = 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyGain();
    int State() const;

    unsigned id_ = 0;
    std::shared_ptr<SoundClip> clip_;
    std::shared_ptr<AudioMixerGroup> mixerGroup_;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    bool loop_ = false;
    bool mute_ = false;
    bool ignoreListenerPause_ = false;
    bool playOnAwake_ = false;
    bool heldByListener_ = false;
    bool pausedSelf_ = false;
};

}  // namespace engine
