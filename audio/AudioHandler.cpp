/*
 * Gathers the settings of one sound request and turns them into a handle on a playing stream.
 * Until playingSound is set the setters write plain fields, which AudioStream::Play reads at the
 * start; afterwards they either forward to the handle or are refused by Locked. The start goes
 * through InternalStart, which ends in an empty handle, in joining a sound that already plays, or
 * in a new stream of the chosen group. Each of these sets playingSound, and this is what marks the
 * request as started.
 */
#include "audio/AudioHandler.hpp"

#include <cmath>

#include "audio/AudioControllerBase.hpp"
#include "audio/AudioStream.hpp"
#include "audio/AudioStreamContainer.hpp"
#include "engine/SoundClip.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Time.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/DelayedCallHandler.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV::Audio {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

// An empty handle counts as a start too, so a request that was dropped is locked just like one
// that plays.
bool AudioHandler::Locked(const char* label) const {
    if (!playingSound) return false;
    ZUVDebugExtensions::Error(ZUVDebug::Audio, std::string("Can't be changed ") + label + " after start");
    return true;
}

AudioHandler& AudioHandler::Group(int index) {
    if (!Locked("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    if (playingSound) playingSound->Volume(value);
    else volume = value < 0 ? 1.0f : value;
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (playingSound) playingSound->Pitch(value);
    else pitch = value;
    return *this;
}

// Before the start both fields must agree, since a single clip reads loop and a sequence reads
// repeats.
AudioHandler& AudioHandler::Loop(bool value) {
    if (playingSound) {
        playingSound->Loop(value);
        return *this;
    }
    loop = value;
    repeats = value ? -1 : 0;
    return *this;
}

// Loops(3) leaves loop false and repeats at 3, which sends even a single clip through the sequence
// path in InternalStart.
AudioHandler& AudioHandler::Loops(int repetitions) {
    if (playingSound) {
        playingSound->Loops(repetitions);
        return *this;
    }
    loop = repetitions < 0;
    repeats = repetitions;
    return *this;
}

AudioHandler& AudioHandler::OnComplete(const engine::Action& action) {
    if (playingSound) playingSound->OnComplete(action);
    else complete_action.push_back(action);
    return *this;
}

AudioHandler& AudioHandler::OnStop(const engine::Action& action) {
    if (playingSound) playingSound->OnStop(action);
    else stop_action.push_back(action);
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) {
    if (playingSound) playingSound->MixerGroup(std::move(group));
    else mixer_group = std::move(group);
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool flag) {
    if (!Locked("Ignore Pause")) ignore_pause = flag;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::optional<std::vector<float>> list) {
    if (!Locked("Intervals")) intervals = std::move(list);
    return *this;
}

// An empty list returns before the lock check and logs nothing. Adding {0.5, 0.5, 3} to {1, 2}
// gives {1.5, 2.5}; the third entry has no partner and is dropped.
AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& list) {
    if (list.empty() || Locked("Intervals")) return *this;
    if (!intervals || intervals->empty()) {
        intervals = list;
        return *this;
    }
    const std::size_t common = std::min(list.size(), intervals->size());
    for (std::size_t i = 0; i < common; ++i) (*intervals)[i] += list[i];
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool flag) {
    if (!Locked("AllowDuplicate")) duplicates_allowed = flag;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (!Locked("StartTime")) start_time = seconds;
    return *this;
}

// Read once, when a single clip starts: no end monitor is then started for it.
AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

bool AudioHandler::isSoundStarted() const { return playingSound && playingSound->IsPlaying(); }

PlayingSoundRef AudioHandler::Playing() {
    if (!playingSound) InternalStart(nullptr);
    return playingSound;
}

PlayingSoundRef AudioHandler::StartPhrase(const engine::Delegate<void(bool)>& animation_action) {
    if (!playingSound) {
        LikeVoice();
        const AudioStreamContainer* voice = AudioControllerBase::GetGroup(stream_group_id);
        if (!voice || voice->IsMuted()) return nullptr;
    }
    // Registered before Playing, so that a request without clips still gets its closing false,
    // through the complete actions.
    if (animation_action) {
        animation_action(true);
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

// Entry i of intervals is the pause before clip i, and a missing clip adds only its pause. One
// frame is allowed per clip: clips of 2 s and 3 s at pitch 1 with intervals {0, 0.5} give 5.6 s
// plus two frames.
float AudioHandler::CalculateFullLength() const {
    if (!HasClips()) return 0.1f;
    float total = 0.1f, pending = 0;
    const auto& clips = *audio_clips;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (intervals && i < intervals->size()) pending += (*intervals)[i];
        if (!clips[i]) continue;
        total += pending + clips[i]->length() / engine::SoundSource::PlayablePitch(pitch) + engine::Time::deltaTime();
        pending = 0;
    }
    return total + pending;
}

AudioHandler::operator float() {
    if (playingSound) return playingSound->TimeLeft();
    InternalStart(nullptr);
    return playingSound->HasStream() ? playingSound->stream()->GetLength() : 0.1f;
}

PlayingSoundRef AudioHandler::InternalStart(engine::SoundSource* source) {
    if (!HasClips()) {
        for (const engine::Action& action : complete_action) NextFrameCall::Add(action);
        for (const engine::Action& action : stop_action) NextFrameCall::Add(action);
        return playingSound = PlayingSound::Empty();
    }
    if (!AudioControllerBase::IsValidPlay()) {
        // Dropped, not queued. Its stop runs on the persistent runner: the scene it was asked
        // on is being unloaded.
        for (const engine::Action& action : stop_action) DelayedCallHandler::DelayedCallScaled(action, 1.0f, true);
        return playingSound = PlayingSound::Empty();
    }
    AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group) return playingSound = PlayingSound::Empty();
    const auto& first = audio_clips->front();
    // Only the first clip's name is compared, and a null first clip can't be matched, so it starts
    // a new stream.
    if (!duplicates_allowed && first) {
        if (PlayingSoundRef joined = group->GetPlaying(first->name())) {
            for (const engine::Action& action : complete_action) joined->OnComplete(action);
            for (const engine::Action& action : stop_action) joined->OnStop(action);
            joined->Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
            // A stream with a single clip refuses a count above 1 (see AudioStream::SetLoops), so
            // it gets the plain flag instead.
            if (joined->IsSequence()) joined->Loops(repeats);
            else joined->Loop(loop);
            return playingSound = joined;
        }
    }
    group->OnPrepareNewSound();
    const auto stream = source ? AudioStream::Make(source, *group) : group->GetEmpty();
    // One clip with Loop(true) has repeats -1 and stays a single play that the source loops
    // itself. Loops(2) or any interval needs the sequence.
    const bool firstOnly = audio_clips->size() <= 1 && repeats <= 1 && (!intervals || intervals->empty());
    playingSound = stream->Play(*this, firstOnly);
    complete_action.clear();
    return playingSound;
}

}  // namespace ZUV::Audio
