/*
 * Runs one group of streams as a unit. Changes of volume, mute and time-scale following are pushed
 * to the streams in `elements`, which BindStream fills and UnbindStream empties. Stop and playing
 * requests are answered from the same list and can also go to event listeners, which may raise or
 * lower the count. Stopping can shrink `elements`, so the loops that stop streams walk a copy. A
 * timed volume change runs as a routine that reaches its target through ApplyVolume.
 */
#include "audio/AudioStreamContainer.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "audio/AudioStream.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SoundSource.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/utils/ExceptionLog.hpp"

namespace ZUV::Audio {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;

AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(settings) {
    solo_playing = settings.isSoloGroup;
    // Set directly, not through SetVolume: no stream is bound yet, so there is nothing to push to.
    // A group with nothing stored starts at full volume and unmuted.
    volume = engine::Prefs::GetFloat(VolumeKey(), 1.0f);
    mute = engine::Prefs::GetInt(MutedKey(), 0) == 1;
    engine::SceneObject* holder = engine::SceneObject::Create("[" + stream_type_name + "] AudioSources");
    engine::SceneObject::DontDestroyOnLoad(holder);
    src_parent = holder;
}

// The fade routine holds a raw pointer to this group, so it has to stop before the group goes.
AudioStreamContainer::~AudioStreamContainer() { CoroutineHandler::Stop(fadeVolumeAction); }

// A source gets multiplier * group volume * its stream's own volume: with 0.5, 0.8 and 0.5 it
// plays at 0.2. Streams whose source is gone are skipped.
void AudioStreamContainer::ApplyVolume(float value) {
    const float multiplier = group_settings.volume_multiplier;
    for (const auto& stream : elements)
        if (engine::SoundSource* source = stream->src()) source->set_volume(multiplier * value * stream->volume_self);
    // A throwing listener is logged here so that `volume` is still updated below. During the call
    // Volume() returns the old value, so listeners should use the argument, which already includes
    // the multiplier.
    try {
        OnGroupVolumeChanged.Invoke(multiplier * value);
    } catch (const std::exception& e) {
        ExceptionLog::LogException(e, "Audio group " + stream_type_name);
    }
    volume = value;
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) {
        engine::Prefs::SetFloat(VolumeKey(), value);
        NextFrameCall::SavePrefs();
    }
    ApplyVolume(value);
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
    // Written as a negation so that NaN is caught as well. Zero, negative and infinite durations
    // also take the immediate path, which keeps the division by `duration` in the fade meaningful.
    if (!(duration > 0) || !std::isfinite(duration)) return SetVolume(value, save_prefs);
    // The final volume is stored before the fade begins, so a fade that is cut short does not
    // leave a halfway value in the preferences.
    if (save_prefs) {
        engine::Prefs::SetFloat(VolumeKey(), value);
        NextFrameCall::SavePrefs();
    }
    // Two fades would pull the volume towards different targets, so the earlier one ends first.
    CoroutineHandler::Stop(fadeVolumeAction);
    fadeVolumeAction = CoroutineHandler::Start(FadeGroupVolume(this, value, duration).Share(), false);
}

engine::Coroutine AudioStreamContainer::FadeGroupVolume(AudioStreamContainer* group, float target, float duration) {
    target = std::clamp(target, 0.0f, 1.0f);
    // The step is fixed at the start: from 1 to 0 over 2 seconds it is 1 / 2 * 0.2 = 0.1, so ten
    // steps. If the volume already equals the target, the step is 0 and the loop exits at its
    // first check.
    const float step = std::fabs(group->volume - target) / duration * 0.2f;
    for (;;) {
        // Exact comparison works because the last step assigns `target` itself and not a sum. The
        // handle is cleared because the routine is over.
        if (group->volume == target) {
            group->fadeVolumeAction = {};
            co_return;
        }
        // The gap is measured again at each step, so a volume changed from elsewhere during the
        // fade still moves towards the target, up or down.
        const float gap = target - group->volume;
        // Within float rounding of a step the target is reached: five steps make a second.
        group->ApplyVolume(std::fabs(gap) <= step * 1.0001f ? target : group->volume + std::copysign(step, gap));
        co_yield engine::WaitForSecondsRealtime{0.2f};
    }
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        engine::Prefs::SetInt(MutedKey(), param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // A stream muted on its own is left alone, otherwise unmuting the group would make it audible.
    for (const auto& stream : elements)
        if (engine::SoundSource* source = stream->src(); source && !stream->mute_self) source->set_mute(param);
    OnGroupMuted.Invoke(param);
}

void AudioStreamContainer::set_HandleTimeScale(bool handle) {
    handle_time_scale = handle;
    // Setting each stream's unchanged pitch again makes its source pitch follow the new flag,
    // which must therefore be set first.
    for (const auto& stream : elements) stream->SetPitch(stream->pitch_self);
}

// Listeners receive the local `counter` by reference, and its final value is the result. If one
// throws, changes made before that still count.
int AudioStreamContainer::Raise(SafeEvent<void(const std::string&, int&)>& event, const std::string& snd_name,
                                int counter) {
    try {
        event.Invoke(snd_name, counter);
    } catch (const std::exception& e) {
        ExceptionLog::LogException(e, "Audio group " + stream_type_name);
    }
    return counter;
}

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    // An empty name stands for any sound in the event, so it is refused here; StopSounds is the
    // call for that.
    if (snd_name.empty()) return 0;
    std::ostringstream fade;
    fade << fade_duration;
    ZUVDebugExtensions::Log(ZUVDebug::Audio, "StopSound " + snd_name + " with fade " + fade.str());
    int count = 0;
    const auto present = elements;  // streams on callers' sources leave as they stop
    for (const auto& stream : present) {
        if (!stream->IsPlayingClip(snd_name, true)) continue;
        stream->Stop(fade_duration);
        ++count;
    }
    // The result covers both sides: two matching streams and a listener that adds one give 3.
    // Streams that are still fading out are counted too.
    return Raise(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    const auto present = elements;
    for (const auto& stream : present) stream->Stop(fade_duration);
    // Uses the size of the copy, since `elements` may have shrunk by now. It counts bound streams,
    // whether or not they were playing.
    Raise(OnStopSound, std::string(), static_cast<int>(present.size()));
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    if (snd_name.empty()) return false;
    if (std::ranges::any_of(elements, [&](const auto& s) { return s->IsPlayingClip(snd_name, searchInWholeSequence); }))
        return true;
    // Listeners are asked only when no stream of the group matches, and any positive count means
    // yes.
    return Raise(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() {
    if (std::ranges::any_of(elements, [](const auto& s) { return s->playing; })) return true;
    return Raise(OnSoundPlayingRequest, std::string(), 0) > 0;
}

// Returns null when nothing matches, not the shared empty handle, so callers must test the
// pointer.
PlayingSoundRef AudioStreamContainer::GetPlaying(const std::string& snd_name) const {
    for (const auto& stream : elements)
        if (stream->IsPlayingClip(snd_name, true)) return std::make_shared<PlayingSound>(stream);
    return nullptr;
}

std::vector<PlayingSoundRef> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSoundRef> all;
    for (const auto& stream : elements)
        if (stream->playing) all.push_back(std::make_shared<PlayingSound>(stream));
    return all;
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    engine::SceneObject* holder = src_parent.get();
    // Only sources on the holder are pooled. A stream on a caller's own source is not reused, even
    // when idle.
    for (const auto& stream : elements)
        if (!stream->playing && stream->IsAttachedTo(holder)) return stream;
    ZUVDebugExtensions::Log(ZUVDebug::Audio, "Creating new stream on group " + stream_type_name);
    // The holder can be missing by now, so it is created again before a source is added to it.
    if (!holder) {
        holder = engine::SceneObject::Create("[" + stream_type_name + "] AudioSources");
        engine::SceneObject::DontDestroyOnLoad(holder);
        src_parent = holder;
    }
    return AudioStream::Make(holder->AddComponent<engine::SoundSource>(), *this);
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    // Starts from all bound streams and drops by one for each stream kept: three streams, one with
    // OnComplete listeners, report 2.
    int counter = static_cast<int>(elements.size());
    const auto present = elements;
    for (const auto& stream : present) {
        // A stream with OnComplete listeners plays on beside the new sound, since stopping it
        // would cut off the end they wait for.
        if (!stream->OnComplete.empty()) {
            --counter;
            ZUVDebugExtensions::Error(ZUVDebug::Audio, "[" + stream_type_name + "] Sound " + stream->GetClipName() +
                                                           " cannot be stopped due to SOLO playback, as it has "
                                                           "listeners for OnComplete.");
            continue;
        }
        stream->Stop();
    }
    Raise(OnStopSound, std::string(), counter);
}

void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
    // Matches by address, and an unknown stream changes nothing. This may release the last
    // reference to the stream.
    std::erase_if(elements, [&](const auto& s) { return s.get() == stream; });
}

}  // namespace ZUV::Audio
