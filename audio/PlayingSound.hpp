#pragma once

#include <cstddef>
#include <memory>

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"

namespace engine {
class SoundClip;
class SoundSource;
struct AudioMixerGroup;
}  // namespace engine

namespace ZUV::Audio {

class AudioStream;

/// The handle of a started sound: changes, fades, pauses, stops or waits for it. It empties
/// itself when the sound ends, however it ends; an empty handle answers defaults. Main thread.
class PlayingSound : public std::enable_shared_from_this<PlayingSound> {
public:
    /// Empty and silent unless `stream` is playing.
    explicit PlayingSound(const std::shared_ptr<AudioStream>& stream = nullptr);
    ~PlayingSound();
    PlayingSound(const PlayingSound&) = delete;
    PlayingSound& operator=(const PlayingSound&) = delete;
    /// The shared handle that stands for a sound that is not playing.
    static const std::shared_ptr<PlayingSound>& Empty();

    bool IsPlaying() const;
    bool IsSequence() const;
    bool IsPaused() const;
    float Volume() const;
    /// A negative volume means 1.
    PlayingSound& Volume(float volume);
    float Pitch() const;
    PlayingSound& Pitch(float pitch);
    bool Mute() const;
    PlayingSound& Mute(bool mute);
    bool Loop() const;
    int Loops() const;
    PlayingSound& Loop(bool loop);
    PlayingSound& Loops(int repetitions);
    bool IgnoreListenerPause() const;
    std::shared_ptr<engine::SoundClip> Clip() const;
    float Length() const;
    float TimeLeft() const;
    float Time() const;
    PlayingSound& Time(float seconds);
    std::shared_ptr<engine::AudioMixerGroup> MixerGroup() const;
    PlayingSound& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
    /// On an empty handle `action` runs on the next frame.
    PlayingSound& OnComplete(const engine::Action& action);
    PlayingSound& OnStop(const engine::Action& action);
    PlayingSound& FadeVolume(float target, float duration, const engine::Action& callback = {});
    PlayingSound& Pause(bool paused);
    PlayingSound& Stop();
    PlayingSound& Stop(float fade_duration);
    /// A frame-routine wait: while the handle has a stream; on an empty handle while no new
    /// sound may start.
    engine::WaitWhile Wait() const;
    /// The source when it is one of its group's pooled sources.
    bool TryGetSource(engine::SoundSource*& source) const;
    /// Forgets the stream.
    void Dispose();
    explicit operator float() const { return TimeLeft(); }

    bool HasStream() const { return stream_ != nullptr; }
    const std::shared_ptr<AudioStream>& stream() const { return stream_; }
    /// Both empty, or both on the same stream.
    friend bool operator==(const PlayingSound& a, const PlayingSound& b) { return a.stream_ == b.stream_; }
    std::size_t Hash() const { return std::hash<const void*>()(stream_.get()); }

private:
    bool Check() const;

    std::shared_ptr<AudioStream> stream_;
    bool allowWarnings_ = false;
};

using PlayingSoundRef = std::shared_ptr<PlayingSound>;

}  // namespace ZUV::Audio
