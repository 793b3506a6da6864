/*
 * Wraps a playing stream in a handle that callers can keep after the sound has ended. The handle
 * subscribes its own Dispose to the stream's OnStop, so the end of the sound empties it. Most
 * calls go through Check, which guards the stream pointer, and then forward to the stream or its
 * source. Setters return the handle for chaining, and on an empty handle they leave the sound
 * settings alone.
 */
#include "audio/PlayingSound.hpp"

#include "audio/AudioControllerBase.hpp"
#include "audio/AudioSequenceStream.hpp"
#include "audio/AudioStream.hpp"
#include "audio/AudioStreamContainer.hpp"
#include "engine/Context.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SoundSource.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV::Audio {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

namespace {
struct EmptySoundHandle {
    std::shared_ptr<PlayingSound> handle = std::make_shared<PlayingSound>();
};
}  // namespace

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
    // Leaves the handle empty with warnings off, so later calls on it return defaults without
    // logging.
    if (!stream || !stream->playing) return;
    stream_ = stream;
    allowWarnings_ = true;
    // The event refers to this object by raw pointer, so the subscription must be removed before
    // the handle is destroyed; the destructor does so through Dispose.
    stream_->OnStop += engine::Action(this, &PlayingSound::Dispose);
}

PlayingSound::~PlayingSound() { Dispose(); }

const std::shared_ptr<PlayingSound>& PlayingSound::Empty() { return engine::Context::Of<EmptySoundHandle>().handle; }

// Logs only for a handle that once had a stream; one that was empty from the start stays quiet.
bool PlayingSound::Check() const {
    if (stream_) return true;
    if (allowWarnings_) ZUVDebugExtensions::Log(ZUVDebug::Audio, "Can not access the stream because it is already completed!");
    return false;
}

void PlayingSound::Dispose() {
    if (!stream_) return;
    // Unsubscribes first, because the reset may release the last reference to the stream. A second
    // Dispose returns at the top, so destroying an already emptied handle does nothing more.
    stream_->OnStop -= engine::Action(this, &PlayingSound::Dispose);
    stream_.reset();
}

// Tests the pointer without Check, so asking an ended sound whether it plays logs nothing.
bool PlayingSound::IsPlaying() const { return stream_ && stream_->playing; }
bool PlayingSound::IsSequence() const { return stream_ && stream_->IsSequence(); }
bool PlayingSound::IsPaused() const { return Check() && stream_->paused; }
float PlayingSound::Volume() const { return Check() ? stream_->volume_self : 1.0f; }

PlayingSound& PlayingSound::Volume(float volume) {
    if (Check()) stream_->SetVolume(volume < 0 ? 1.0f : volume);
    return *this;
}

float PlayingSound::Pitch() const { return Check() ? stream_->pitch_self : 1.0f; }

PlayingSound& PlayingSound::Pitch(float pitch) {
    if (Check()) stream_->SetPitch(pitch);
    return *this;
}

bool PlayingSound::Mute() const { return Check() && stream_->mute_self; }

PlayingSound& PlayingSound::Mute(bool mute) {
    if (Check()) stream_->SetMute(mute);
    return *this;
}

bool PlayingSound::Loop() const {
    if (!Check()) return false;
    // For a sequence only -1 counts as looping: with 3 repeats Loop() is false while Loops()
    // returns 3.
    if (stream_->sequence_playing) return stream_->sequence_playing->repeats == -1;
    return stream_->src() && stream_->src()->loop();
}

int PlayingSound::Loops() const {
    if (!Check()) return 0;
    if (stream_->sequence_playing) return stream_->sequence_playing->repeats;
    // A single clip has just the source's loop flag to report, so the answer is -1 or 0.
    return stream_->src() && stream_->src()->loop() ? -1 : 0;
}

PlayingSound& PlayingSound::Loop(bool loop) {
    if (Check()) stream_->SetLoops(loop ? -1 : 0);
    return *this;
}

PlayingSound& PlayingSound::Loops(int repetitions) {
    if (Check()) stream_->SetLoops(repetitions);
    return *this;
}

bool PlayingSound::IgnoreListenerPause() const {
    return Check() && stream_->src() && stream_->src()->ignoreListenerPause();
}

std::shared_ptr<engine::SoundClip> PlayingSound::Clip() const {
    return stream_ && stream_->src() ? stream_->src()->clip() : nullptr;
}

float PlayingSound::Length() const { return stream_ ? stream_->GetLength() : 0.1f; }
// An empty handle answers 0.1 here and in Length, not 0.
float PlayingSound::TimeLeft() const { return Check() ? stream_->GetTimeLeft() : 0.1f; }
float PlayingSound::Time() const { return Check() && stream_->src() ? stream_->src()->time() : 0.0f; }

PlayingSound& PlayingSound::Time(float seconds) {
    if (Check() && stream_->src()) stream_->src()->set_time(seconds);
    return *this;
}

std::shared_ptr<engine::AudioMixerGroup> PlayingSound::MixerGroup() const {
    return Check() && stream_->src() ? stream_->src()->outputAudioMixerGroup() : nullptr;
}

PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) {
    if (Check()) stream_->SetOutputMixerGroup(std::move(group));
    return *this;
}

PlayingSound& PlayingSound::OnComplete(const engine::Action& action) {
    // A listener added here also exempts the stream from being stopped by OnPrepareNewSound in a
    // solo group.
    if (Check()) stream_->OnComplete.push_back(action);
    else if (action) NextFrameCall::Add(action);
    return *this;
}

PlayingSound& PlayingSound::OnStop(const engine::Action& action) {
    if (Check()) stream_->OnStop += action;
    else if (action) NextFrameCall::Add(action);
    return *this;
}

PlayingSound& PlayingSound::FadeVolume(float target, float duration, const engine::Action& callback) {
    if (Check()) stream_->SetSmoothVolume(duration, target, callback);
    return *this;
}

PlayingSound& PlayingSound::Pause(bool paused) {
    if (Check()) stream_->Pause(paused);
    return *this;
}

PlayingSound& PlayingSound::Stop() {
    // Stopping a sound that has already ended is normal, so the pointer is tested without the log
    // from Check.
    if (stream_) stream_->Stop();
    return *this;
}

PlayingSound& PlayingSound::Stop(float fade_duration) {
    if (stream_) stream_->Stop(fade_duration);
    return *this;
}

engine::WaitWhile PlayingSound::Wait() const {
    if (!stream_) return engine::WaitWhile([] { return !AudioControllerBase::IsValidPlay(); });
    // The wait owns a reference, so the handle outlives a caller that drops it, and the wait ends
    // once Dispose empties the handle. shared_from_this needs the handle to be owned by a
    // shared_ptr and throws otherwise.
    return engine::WaitWhile([self = shared_from_this()] { return self->HasStream(); });
}

bool PlayingSound::TryGetSource(engine::SoundSource*& source) const {
    source = nullptr;
    // A sound on a caller's own source is refused, and `source` stays null whenever the result is
    // false.
    if (!Check() || !stream_->IsAttachedTo(stream_->container().holder())) return false;
    source = stream_->src();
    return true;
}

}  // namespace ZUV::Audio
