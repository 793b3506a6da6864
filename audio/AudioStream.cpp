/*
 * Drives one sound source on behalf of a group. Play applies a request to the source and starts
 * either a single clip, watched by MonitorEnd, or an AudioSequenceStream; both report a natural
 * end to CompleteStream, which calls Stop and then the complete actions. A direct Stop drops those
 * and calls only the stop actions. The playing flag lets a run end just once. Volume, pitch and
 * mute are kept as the stream's own values and combined with the group's when written to the
 * source. A stream must be owned by a shared_ptr, because its routines and handles are built from
 * shared_from_this.
 */
#include "audio/AudioStream.hpp"

#include <algorithm>
#include <cmath>

#include "audio/AudioHandler.hpp"
#include "audio/AudioSequenceStream.hpp"
#include "audio/AudioStreamContainer.hpp"
#include "audio/WaitForEndAudio.hpp"
#include "engine/PoolAllocator.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SoundClip.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Time.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/ExceptionLog.hpp"
#include "foundation/utils/TextTools.hpp"

namespace ZUV::Audio {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

namespace {

// Ignores case, so "Click" matches "CLICK"; names of different length never match.
bool SameClipName(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The pause-free length of a clip at `pitch`: finite for any pitch.
float ClipSeconds(const engine::SoundClip& clip, float pitch) {
    return clip.length() / engine::SoundSource::PlayablePitch(pitch);
}

}  // namespace

std::shared_ptr<AudioStream> AudioStream::Make(engine::SoundSource* src, AudioStreamContainer& container) {
    std::shared_ptr<AudioStream> stream(new AudioStream(src, container));
    if (src) src->set_playOnAwake(false);
    container.BindStream(stream);
    return stream;
}

// The monitor and the sequence hold the stream only weakly, so their routines may still be
// scheduled when it goes. A running fade holds it strongly and keeps it from getting here.
AudioStream::~AudioStream() {
    CoroutineHandler::Stop(smooth_volume_change_action);
    CoroutineHandler::Stop(sound_stop_monitor);
    if (sequence_playing) CoroutineHandler::Stop(sequence_playing->handle);
}

// With the group following the time scale, pitch 1.2 at scale 0.5 gives 0.6. The scale is read at
// the call, so a later change reaches the source only through another SetPitch.
float AudioStream::ScaledPitch(float pitch) const {
    const engine::SoundSource* source = src();
    const bool scaled = container_->HandleTimeScale() && source && !source->ignoreListenerPause();
    return scaled ? pitch * engine::Time::timeScale() : pitch;
}

PlayingSoundRef AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    engine::SoundSource* source = src();
    if (!source) {
        ZUVDebugExtensions::Error(ZUVDebug::Audio, "Play is called on null AudioSource");
        return PlayingSound::Empty();
    }
    // Both lists are replaced, so no action left from an earlier run is called for this one.
    OnComplete = handler.complete_action;
    OnStop.Clear();
    for (const engine::Action& action : handler.stop_action) OnStop += action;
    // Must precede SetPitch, since ScaledPitch reads this flag to decide whether the time scale
    // applies.
    source->set_ignoreListenerPause(handler.ignore_pause);
    source->set_outputAudioMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    source->set_mute(container_->IsMuted());
    playing = true;
    paused = mute_self = false;
    SetVolume(handler.volume);
    const auto& clips = *handler.audio_clips;
    if (firstOnly) {
        source->set_loop(handler.loop);
        source->set_clip(clips.front());
        const float length = clips.front() ? clips.front()->length() : 0.0f;
        // A start time past the end wraps: 12.5 s in a 5 s clip starts at 2.5 s. The length check
        // keeps fmod from dividing by zero.
        source->set_time(handler.start_time > 0 && length > 0 ? std::fmod(handler.start_time, length) : 0.0f);
        source->Play();
        // A looping clip has no natural end to wait for.
        if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        // A looping source would repeat its clip instead of running out and letting the sequence
        // go on.
        source->set_loop(false);
        source->set_time(0);
        // Weak, because the stream owns the sequence and a strong reference back would keep both
        // alive.
        sequence_playing = std::make_shared<AudioSequenceStream>(
            weak_from_this(), std::vector<std::shared_ptr<engine::SoundClip>>(clips.begin(), clips.end()),
            handler.intervals, handler.CalculateFullLength(), handler.repeats);
        if (ZUVDebugExtensions::IsEnabled(ZUVDebug::Audio)) {
            std::vector<std::string> names;
            for (const auto& clip : clips) names.push_back(clip ? clip->name() : "null");
            ZUVDebugExtensions::Log(ZUVDebug::Audio, "Playing sequence " + TextTools::ConvertToString(names));
        }
        // Should a step run inside Start end in Stop, sequence_playing is reset; this reference
        // keeps the object whose handle is being assigned.
        const auto sequence = sequence_playing;
        sequence->handle = CoroutineHandler::Start(sequence, false);
    }
    return engine::MakePooledShared<PlayingSound>(shared_from_this());
}

// volume_self stays free of the group's multiplier: 0.8 in a group at 0.5 puts 0.4 on the source,
// while a fade goes on counting from 0.8.
void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    if (engine::SoundSource* source = src()) source->set_volume(container_->VolumeMultiplierForStreams() * volume);
}

// A new fade replaces the running one, whose callback is then not called. A zero, negative or
// non-finite duration sets the target and calls back at once.
void AudioStream::SetSmoothVolume(float duration, float target, const engine::Action& callback) {
    CoroutineHandler::Stop(smooth_volume_change_action);
    smooth_volume_change_action = {};
    if (duration > 0 && std::isfinite(duration)) {
        smooth_volume_change_action = CoroutineHandler::Start(
            SmoothVolume(shared_from_this(), std::clamp(target, 0.0f, 1.0f), duration, callback).Share(), false);
        return;
    }
    SetVolume(target);
    if (callback) callback();
}

engine::Coroutine AudioStream::SmoothVolume(std::shared_ptr<AudioStream> self, float target, float duration,
                                            engine::Action callback) {
    // The speed is fixed at the start: from 1 to 0 in 2 s it is 0.5 per second, so a frame of 0.1
    // s moves the volume by 0.05.
    const float speed = std::fabs(self->volume_self - target) / duration;
    for (;;) {
        if (self->volume_self == target) {
            // Emptied before the callback, which may be Stop: that would otherwise stop the
            // routine it is called from.
            self->smooth_volume_change_action = {};
            if (callback) callback();
            co_return;
        }
        // Unscaled time lets the fade of a sound that ignores the pause go on while the time scale
        // is 0.
        const engine::SoundSource* source = self->src();
        const float dt = source && source->ignoreListenerPause() ? engine::Time::unscaledDeltaTime()
                                                                  : engine::Time::deltaTime();
        const float step = speed * dt;
        const float gap = target - self->volume_self;
        // The loop ends on exact equality, so the last step must land on the target itself. The
        // factor absorbs rounding: a gap of 0.050002 with a step of 0.05 still counts as the last.
        self->SetVolume(std::fabs(gap) <= step * 1.0001f ? target : self->volume_self + std::copysign(step, gap));
        co_yield {};
    }
}

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    if (engine::SoundSource* source = src()) source->set_pitch(ScaledPitch(pitch));
}

// The group's mute wins: unmuting the stream leaves the source silent while the group is muted.
void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    if (engine::SoundSource* source = src()) source->set_mute(mute || container_->IsMuted());
}

void AudioStream::SetLoops(int repetitions) {
    engine::SoundSource* source = src();
    if (sequence_playing) {
        if (source) source->set_loop(false);
        // The count includes the pass now playing, so 3 means the rest of this one and two more.
        sequence_playing->repeats = repetitions;
        return;
    }
    if (repetitions < 0) {
        if (source) source->set_loop(true);
        // An endless clip must not be completed by the monitor; a later count of 0 or 1 starts it
        // again.
        KillSoundStopMonitor();
        return;
    }
    if (repetitions > 1) {
        LogClip("Set repetitions not supported for started single play. Try set number of repetitions before Start "
                "playback.",
                true);
        return;
    }
    if (source) source->set_loop(false);
    StartSoundStopMonitor();
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) {
    if (engine::SoundSource* source = src()) source->set_outputAudioMixerGroup(std::move(group));
}

void AudioStream::Pause(bool pause) {
    engine::SoundSource* source = src();
    if (!source) return ZUVDebugExtensions::Error(ZUVDebug::Audio, "Pause is called on null AudioSource");
    if (!playing) return ZUVDebugExtensions::Error(ZUVDebug::Audio, "Pause is called on non-playing AudioStream");
    if (pause == paused) return;
    paused = pause;
    if (pause) source->Pause();
    else source->UnPause();
}

void AudioStream::Stop() {
    if (!playing) return;
    const auto keep = shared_from_this();  // unbinding may drop the group's reference
    CoroutineHandler::Stop(smooth_volume_change_action);
    smooth_volume_change_action = {};
    if (sequence_playing) CoroutineHandler::Stop(sequence_playing->handle);
    sequence_playing.reset();
    // A stream whose source sits on the group's holder stays bound. One on another object, such as
    // a source the caller passed in, leaves the group.
    if (!IsAttachedTo(container_->holder())) container_->UnbindStream(this);
    KillSoundStopMonitor();
    playing = paused = false;
    if (engine::SoundSource* source = src()) {
        // Logged before the clip is taken off the source, since the line contains its name.
        LogClip("Stopped");
        source->Stop();
        source->set_clip(nullptr);
    } else {
        ZUVDebugExtensions::Log(ZUVDebug::Audio, "Stop is called on null AudioSource");
    }
    OnComplete.clear();
    // Last, when the stream is already idle, so a Stop called from one of these actions returns at
    // once.
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    engine::SoundSource* source = src();
    if (!source) return Stop();
    // The fade has to finish before the clip does: 3 s asked with 1 s left becomes 1 s.
    if (!source->loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, engine::Action(this, static_cast<void (AudioStream::*)()>(&AudioStream::Stop)));
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    const auto keep = shared_from_this();
    // Taken out first because Stop clears the list. The stop actions therefore run before the
    // complete ones.
    std::vector<engine::Action> complete = std::move(OnComplete);
    OnComplete.clear();
    LogClip("Completed");
    Stop();
    for (const engine::Action& action : complete) {
        // Caught per action, so that one that throws a standard exception doesn't keep the rest
        // from running.
        try {
            if (action) action();
        } catch (const std::exception& e) {
            ExceptionLog::LogException(e, "Audio On Complete");
        }
    }
}

float AudioStream::GetTimeLeft() const {
    if (!playing) return 0.1f;
    if (sequence_playing) return sequence_playing->length;
    const engine::SoundSource* source = src();
    if (!source || !source->clip()) return 0.0f;
    return std::max(0.0f, ClipSeconds(*source->clip(), pitch_self) - source->time());
}

// Uses the stream's own pitch without the time scale: a 4 s clip at pitch 2 answers 2 s.
float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length;
    const engine::SoundSource* source = src();
    if (!source || !source->clip()) return 0.0f;
    return ClipSeconds(*source->clip(), pitch_self);
}

// Without the whole search a sequence matches only the clip last put on the source, not those
// still to come.
bool AudioStream::IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const {
    if (!playing) return false;
    if (searchInWholeSequence && sequence_playing)
        return std::ranges::any_of(sequence_playing->clips,
                                   [&](const auto& clip) { return clip && SameClipName(clip->name(), clip_name); });
    return SameClipName(GetClipName(), clip_name);
}

bool AudioStream::IsAttachedTo(const engine::SceneObject* holder) const {
    const engine::SoundSource* source = src();
    return source && holder && &source->gameObject() == holder;
}

std::string AudioStream::GetClipName() const {
    const engine::SoundSource* source = src();
    return source && source->clip() ? source->clip()->name() : std::string();
}

void AudioStream::StartSoundStopMonitor() {
    // SetLoops may get here while the monitor from Play is still waiting; one is enough.
    if (sound_stop_monitor.IsRunning()) return;
    sound_stop_monitor = CoroutineHandler::Start(MonitorEnd(shared_from_this()).Share(), false);
}

void AudioStream::KillSoundStopMonitor() {
    CoroutineHandler::Stop(sound_stop_monitor);
    sound_stop_monitor = {};
}

engine::Coroutine AudioStream::MonitorEnd(std::shared_ptr<AudioStream> self) {
    std::weak_ptr<AudioStream> watched = self;
    self.reset();  // the stream may go while its end is awaited
    co_yield std::shared_ptr<engine::IEnumerator>(engine::MakePooledShared<WaitForEndAudio>(watched));
    if (auto stream = watched.lock()) {
        // CompleteStream leads to KillSoundStopMonitor, which would stop this very coroutine if
        // the handle were still set.
        stream->sound_stop_monitor = {};
        stream->CompleteStream();
    }
}

// Errors are written regardless of the debug setting that gates the other lines.
void AudioStream::LogClip(std::string_view msg, bool error) const {
    if (!error && !ZUVSettings::settings().audio_controller_debug) return;
    const engine::SoundSource* source = src();
    const std::string line = "Audio: " + (source ? source->name() : std::string("source is missing")) + " [" +
                             GetClipName() + "] " + std::string(msg);
    if (error) engine::Log::Error(line);
    else engine::Log::Info(line);
}

}  // namespace ZUV::Audio
