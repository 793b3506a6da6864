/*
 * Drives one OpenAL source, registered with the audio device from construction to destruction.
 * Beside OpenAL's own state it keeps two flags: `pausedSelf_` for a pause asked for through
 * `Pause`, and `heldByListener_` for one imposed by the listener's pause. They are never both set,
 * and calls that start, stop or pause the source move it between them. An `id_` of 0 means there
 * is no OpenAL source to act on.
 */
#include "engine/SoundSource.hpp"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/AudioDevice.hpp"
#include "engine/SoundClip.hpp"
#include "engine/Transform.hpp"

namespace engine {

SoundSource::SoundSource() {
    AudioDevice& device = AudioDevice::Get();
    device.MakeCurrent();
    alGenSources(1, &id_);
    alSourcef(id_, AL_REFERENCE_DISTANCE, 5.0f);
    alSourcef(id_, AL_MAX_DISTANCE, 200.0f);
    // Starts flat: a position relative to the listener, left at the origin, sounds the same
    // wherever the listener goes.
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
    device.Add(this);
}

SoundSource::~SoundSource() {
    if (!AudioDevice::Exists()) return;
    AudioDevice& device = AudioDevice::Get();
    device.Remove(this);
    if (!id_) return;
    device.MakeCurrent();
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, 0);
    alDeleteSources(1, &id_);
}

// Negative pitches play at their magnitude and non-finite ones at 1: -2 becomes 2, 0 becomes 1/64,
// 20 becomes 8.
float SoundSource::PlayablePitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(std::fabs(pitch), kMinPitch, kMaxPitch) : 1.0f;
}

int SoundSource::State() const {
    ALint state = AL_INITIAL;
    if (id_) alGetSourcei(id_, AL_SOURCE_STATE, &state);
    return state;
}

void SoundSource::set_clip(std::shared_ptr<SoundClip> clip) {
    if (id_) {
        AudioDevice::Get().MakeCurrent();
        // OpenAL refuses a new buffer on a playing or paused source, so the stop has to come
        // first.
        alSourceStop(id_);
        alSourcei(id_, AL_BUFFER, clip ? static_cast<ALint>(AudioDevice::Get().BufferOf(*clip)) : 0);
    }
    heldByListener_ = pausedSelf_ = false;
    clip_ = std::move(clip);
}

void SoundSource::Play() {
    if (!id_ || !clip_) return;
    AudioDevice& device = AudioDevice::Get();
    device.MakeCurrent();
    ALint buffer = 0;
    alGetSourcei(id_, AL_BUFFER, &buffer);
    if (buffer == 0) return;  // the clip did not decode: nothing plays
    pausedSelf_ = false;
    if (device.listenerPaused() && !ignoreListenerPause_) {
        alSourcePause(id_);  // an initial source becomes paused at its start
        // Counts as playing from here on; `ListenerPaused(false)` starts it when the listener
        // resumes.
        heldByListener_ = true;
        return;
    }
    alSourcePlay(id_);
}

void SoundSource::Stop() {
    heldByListener_ = pausedSelf_ = false;
    if (!id_) return;
    AudioDevice::Get().MakeCurrent();
    alSourceStop(id_);
    alSourceRewind(id_);
}

// A source held by the listener also passes the `isPlaying` check. Its hold then turns into a
// pause of its own, so the listener resuming does not restart it.
void SoundSource::Pause() {
    if (!id_ || !isPlaying()) return;
    AudioDevice::Get().MakeCurrent();
    pausedSelf_ = true;
    heldByListener_ = false;
    alSourcePause(id_);
}

void SoundSource::UnPause() {
    if (!id_ || !pausedSelf_) return;
    pausedSelf_ = false;
    AudioDevice& device = AudioDevice::Get();
    device.MakeCurrent();
    // The listener's pause still applies, so the source goes from its own pause to being held
    // instead of sounding at once.
    if (device.listenerPaused() && !ignoreListenerPause_) heldByListener_ = true;
    else alSourcePlay(id_);
}

bool SoundSource::isPlaying() const {
    // OpenAL reports a held source as paused, so the flag has to answer first.
    if (heldByListener_) return true;
    AudioDevice::Get().MakeCurrent();
    return State() == AL_PLAYING;
}

float SoundSource::time() const {
    if (!id_) return 0;
    AudioDevice::Get().MakeCurrent();
    ALfloat seconds = 0;
    alGetSourcef(id_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void SoundSource::set_time(float seconds) {
    if (!id_ || !clip_) return;
    AudioDevice::Get().MakeCurrent();
    alSourcef(id_, AL_SEC_OFFSET, std::clamp(seconds, 0.0f, clip_->length()));
}

std::int64_t SoundSource::timeSamples() const {
    if (!id_) return 0;
    AudioDevice::Get().MakeCurrent();
    ALint frames = 0;
    alGetSourcei(id_, AL_SAMPLE_OFFSET, &frames);
    return frames;
}

void SoundSource::set_loop(bool loop) {
    loop_ = loop;
    if (!id_) return;
    AudioDevice::Get().MakeCurrent();
    alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void SoundSource::set_volume(float volume) {
    // A NaN would pass through `clamp` unchanged; non-finite volumes become silence instead.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyGain();
}

void SoundSource::set_mute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void SoundSource::set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    mixerGroup_ = std::move(group);
    ApplyGain();
}

void SoundSource::ApplyGain() {
    if (!id_) return;
    AudioDevice::Get().MakeCurrent();
    const float group = mixerGroup_ ? mixerGroup_->volume : 1.0f;
    // Muting leaves `volume_` alone, so unmuting restores it. Volume 0.5 in a group at 0.5 gives a
    // gain of 0.25.
    alSourcef(id_, AL_GAIN, mute_ ? 0.0f : volume_ * group);
}

void SoundSource::set_pitch(float pitch) {
    pitch_ = pitch;
    if (!id_) return;
    AudioDevice::Get().MakeCurrent();
    alSourcef(id_, AL_PITCH, PlayablePitch(pitch));
}

void SoundSource::set_ignoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    // Applies the new setting during a pause already under way: turning it on releases a held
    // source, turning it off holds a playing one.
    if (AudioDevice::Get().listenerPaused()) ListenerPaused(true);
}

void SoundSource::set_spatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    if (!id_) return;
    AudioDevice::Get().MakeCurrent();
    // There is no partial blend: 0.5 and above is positional, anything below is flat.
    const bool positional = spatialBlend_ >= 0.5f;
    alSourcei(id_, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
    // Clears the last followed position, which would otherwise be read as an offset from the
    // listener.
    if (!positional) alSource3f(id_, AL_POSITION, 0, 0, 0);
}

void SoundSource::Follow() {
    if (!id_ || spatialBlend_ < 0.5f) return;
    const glm::vec3 at = transform().position();
    alSource3f(id_, AL_POSITION, at.x, at.y, at.z);
}

void SoundSource::ListenerPaused(bool paused) {
    // A source paused by its own `Pause` is left alone both when the listener pauses and when it
    // resumes.
    if (!id_ || pausedSelf_) return;
    if (paused && !ignoreListenerPause_) {
        // Stopped sources are not marked as held, so resuming does not start them.
        if (State() != AL_PLAYING) return;
        alSourcePause(id_);
        heldByListener_ = true;
    } else if (heldByListener_) {
        heldByListener_ = false;
        alSourcePlay(id_);
    }
}

void SoundSource::OnEnable() {
    if (playOnAwake_) Play();
}

void SoundSource::OnDisable() { Stop(); }

}  // namespace engine
