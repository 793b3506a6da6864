#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/PlayingSound.hpp"
#include "engine/Delegate.hpp"
#include "engine/PoolAllocator.hpp"

namespace engine {
class SoundSource;
}

namespace ZUV::Audio {

/// One sound request: what to play (clips and the pauses between them), on which group and
/// how; started once. After the start the settings that shape the request are locked and the
/// others go to the handle. Main thread.
class AudioHandler {
public:
    /// The clips to play; pooled, so that a request made and dropped again allocates nothing.
    using ClipList =
        std::vector<std::shared_ptr<engine::SoundClip>, engine::PoolAllocator<std::shared_ptr<engine::SoundClip>>>;

    AudioHandler() = default;
    explicit AudioHandler(ClipList clips) : audio_clips(std::move(clips)) {}

    AudioHandler& Group(int index);
    AudioHandler& LikeVoice() { return Group(1); }
    AudioHandler& LikeMusic() { return Group(2); }
    /// A negative volume means 1.
    AudioHandler& Volume(float volume);
    AudioHandler& Pitch(float pitch);
    AudioHandler& Loop(bool loop);
    AudioHandler& Loops(int repetitions);
    AudioHandler& OnComplete(const engine::Action& action);
    AudioHandler& OnStop(const engine::Action& action);
    AudioHandler& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
    AudioHandler& IgnorePause(bool flag);
    AudioHandler& Intervals(std::optional<std::vector<float>> list);
    /// Adds `list` element by element to the intervals there are; sets them when there are none.
    AudioHandler& AddIntervals(const std::vector<float>& list);
    AudioHandler& AllowDuplicate(bool flag);
    AudioHandler& StartTime(float seconds);
    AudioHandler& DisableManagedStopCall();

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    bool isSoundStarted() const;

    PlayingSoundRef Start() { return InternalStart(nullptr); }
    /// Plays on a source the caller owns.
    PlayingSoundRef Start(engine::SoundSource* source) { return InternalStart(source); }
    /// Starts if not started; the handle.
    PlayingSoundRef Playing();
    /// Plays on the voice group while `animation_action` hears true, then false at its natural
    /// end; none (and no call) when the voice group is muted.
    PlayingSoundRef StartPhrase(const engine::Delegate<void(bool)>& animation_action = {});
    /// The whole request's length estimate in seconds (0.1 without clips).
    float CalculateFullLength() const;
    /// Started: the time left; else starts it and answers its length (0.1 without a stream).
    explicit operator float();

    std::optional<ClipList> audio_clips;
    std::optional<std::vector<float>> intervals;
    int stream_group_id = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int repeats = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    float start_time = 0;
    std::shared_ptr<engine::AudioMixerGroup> mixer_group;
    std::vector<engine::Action> complete_action;
    std::vector<engine::Action> stop_action;
    PlayingSoundRef playingSound;

private:
    PlayingSoundRef InternalStart(engine::SoundSource* source);
    /// Logs the refusal and answers true after the start.
    bool Locked(const char* label) const;
    bool HasClips() const { return audio_clips && !audio_clips->empty(); }
};

}  // namespace ZUV::Audio
