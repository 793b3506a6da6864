#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/PlayingSound.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace engine {
class SceneObject;
class SoundSource;
}  // namespace engine

namespace ZUV::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;

/// One sound source driven for one request at a time: a single clip played by the source,
/// or a sequence of clips and pauses driven by a frame routine. Main thread.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    /// A stream on `src`, bound to `container`.
    static std::shared_ptr<AudioStream> Make(engine::SoundSource* src, AudioStreamContainer& container);
    ~AudioStream();

    PlayingSoundRef Play(const AudioHandler& handler, bool firstOnly);
    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, const engine::Action& callback);
    void SetPitch(float pitch);
    void SetMute(bool mute);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
    void Pause(bool pause);
    void Stop();
    void Stop(float fade_duration);
    /// The natural end: OnStop listeners, then OnComplete ones.
    void CompleteStream();
    float GetTimeLeft() const;
    float GetLength() const;
    bool IsSequence() const { return sequence_playing != nullptr; }
    bool IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const;
    bool IsAttachedTo(const engine::SceneObject* holder) const;
    std::string GetClipName() const;
    void StartSoundStopMonitor();
    void KillSoundStopMonitor();
    void LogClip(std::string_view msg, bool error = false) const;
    explicit operator bool() const { return src() != nullptr; }

    engine::SoundSource* src() const { return src_.get(); }
    AudioStreamContainer& container() const { return *container_; }
    /// The source's pitch for `pitch`: scaled by the time scale when the group follows it.
    float ScaledPitch(float pitch) const;

    bool playing = false;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    std::vector<engine::Action> OnComplete;
    SafeEvent<void()> OnStop;
    std::shared_ptr<AudioSequenceStream> sequence_playing;
    engine::RoutineHandle sound_stop_monitor;
    engine::RoutineHandle smooth_volume_change_action;

private:
    AudioStream(engine::SoundSource* src, AudioStreamContainer& container) : src_(src), container_(&container) {}
    static engine::Coroutine MonitorEnd(std::shared_ptr<AudioStream> self);
    static engine::Coroutine SmoothVolume(std::shared_ptr<AudioStream> self, float target, float duration,
                                          engine::Action callback);

    engine::Ref<engine::SoundSource> src_;
    AudioStreamContainer* container_;
};

}  // namespace ZUV::Audio
