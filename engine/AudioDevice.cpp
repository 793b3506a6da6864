/*
 * Opens the context's OpenAL device on demand and drives it once per frame. Get builds the device
 * from the stored config; EndFrame then places the sources and the ears and, on a loopback device,
 * mixes the samples that the frame's time calls for. Loopback is also the fallback when the
 * speakers cannot be opened, so callers work the same without a sound card. Sources and listeners
 * are held as plain pointers, which must be removed before their objects are destroyed.
 */
#include "engine/AudioDevice.hpp"

#include <AL/al.h>
#include <AL/alc.h>
// The browser's OpenAL plays to Web Audio only: no loopback device, no written mix, no ALSA.
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#include <dlfcn.h>
#include <sndfile.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/AudioListener.hpp"
#include "engine/Camera.hpp"
#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/SoundClip.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Transform.hpp"

namespace engine {

namespace {

struct AudioSlot {
    AudioDevice::Config config;
    std::unique_ptr<AudioDevice> device;
};

AudioSlot& AudioSlotOf() { return Context::Of<AudioSlot>(); }

// OpenAL Soft probes ALSA, whose default error handler prints "ALSA lib ..." lines on a machine
// without a sound card. The game's own line says it better; ALSA is reached through the loader
// so that the engine does not link it (absent, nothing needs quieting).
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsaErrors() {
#ifndef __EMSCRIPTEN__
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
    // The handle stays open: OpenAL Soft loads the same library and must find the handler set.
#endif
}

ALCdevice* AsAlDevice(void* device) { return static_cast<ALCdevice*>(device); }
ALCcontext* AsAlContext(void* context) { return static_cast<ALCcontext*>(context); }

}  // namespace

void AudioDevice::Configure(Config config) {
    AudioSlot& slot = AudioSlotOf();
    slot.device.reset();
    slot.config = std::move(config);
}

AudioDevice& AudioDevice::Get() {
    AudioSlot& slot = AudioSlotOf();
    if (!slot.device) slot.device.reset(new AudioDevice(slot.config));
    return *slot.device;
}

// Unlike Get, this does not open a device; the current context is checked first because the slot
// belongs to one.
bool AudioDevice::Exists() { return Context::HasCurrent() && AudioSlotOf().device != nullptr; }

void AudioDevice::EndFrame(double seconds) {
    if (!Exists()) return;
    AudioDevice& device = Get();
    device.MakeCurrent();
    // Positions are updated before mixing, so this frame's samples are heard from where things now
    // stand.
    device.Follow();
    if (device.loopback_) device.Mix(seconds);
}

AudioDevice::AudioDevice(const Config& config) : config_(config) {
    // loopback_ starts true and is cleared only once a speaker context exists, so a failed attempt
    // falls through to OpenLoopback below.
    if (config_.output == AudioOutput::Speakers) {
        QuietAlsaErrors();
        device_ = alcOpenDevice(nullptr);
        if (device_) context_ = alcCreateContext(AsAlDevice(device_), nullptr);
        if (context_) {
            loopback_ = false;
        } else {
            Log::Warning("No audio device could be opened: the game goes on silent");
            if (device_) alcCloseDevice(AsAlDevice(device_));
            device_ = nullptr;
        }
    }
    if (loopback_) OpenLoopback();
    MakeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
#ifndef __EMSCRIPTEN__
    if (loopback_ && !config_.wavFile.empty()) {
        SF_INFO info{};
        info.samplerate = kFrequency;
        info.channels = kChannels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        wav_ = sf_open(config_.wavFile.c_str(), SFM_WRITE, &info);
        if (!wav_) Log::Error("Cannot write the mix to \"" + config_.wavFile + "\": " + sf_strerror(nullptr));
    }
#endif
    // Room for a tenth of a second: 48000 * 2 / 10 = 9600 floats, or 4800 stereo frames, so
    // shorter frames mix without reallocating.
    scratch_.reserve(static_cast<std::size_t>(kFrequency) * kChannels / 10);
}

void AudioDevice::OpenLoopback() {
#ifdef __EMSCRIPTEN__
    throw std::runtime_error("the browser's OpenAL has no loopback device");
#else
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) throw std::runtime_error("OpenAL Soft's loopback device is missing (ALC_SOFT_loopback)");
    device_ = open(nullptr);
    // Key and value pairs ended by 0. Stereo floats are what Render writes into its caller's
    // array, so the channels and type here must change together with kChannels and scratch_.
    const ALCint attributes[] = {ALC_FREQUENCY, kFrequency,      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (device_) context_ = alcCreateContext(AsAlDevice(device_), attributes);
    if (!context_) throw std::runtime_error("OpenAL Soft's loopback device did not open");
    render_ = alcGetProcAddress(AsAlDevice(device_), "alcRenderSamplesSOFT");
#endif
}

AudioDevice::~AudioDevice() {
    MakeCurrent();
    // Sources still alive (their objects outlive the device) lose their OpenAL names with it.
    for (SoundSource* source : sources_) source->Detach();
    // Deleted after the sources are detached, since OpenAL refuses to delete a buffer that a
    // source still uses.
    for (auto& [samples, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
#ifndef __EMSCRIPTEN__
    if (wav_) sf_close(static_cast<SNDFILE*>(wav_));
#endif
    // The context is released before it is destroyed, and the device is closed last because the
    // context belongs to it.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsAlContext(context_));
    alcCloseDevice(AsAlDevice(device_));
}

void AudioDevice::MakeCurrent() {
    if (alcGetCurrentContext() != AsAlContext(context_)) alcMakeContextCurrent(AsAlContext(context_));
}

void AudioDevice::Render(int frames, float* out) {
    MakeCurrent();
#ifdef __EMSCRIPTEN__
    std::fill_n(out, static_cast<std::size_t>(frames) * kChannels, 0.0f);  // never loopback here
#else
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(AsAlDevice(device_), out, frames);
#endif
}

void AudioDevice::Mix(double seconds) {
    // owed_ carries the fraction of a frame over to the next call, so rounding does not add up
    // against the clock. At 1/144 second a call owes 333.33 frames: it mixes 333 and keeps 0.33,
    // and about every third call mixes 334.
    owed_ += seconds * kFrequency;
    const int frames = static_cast<int>(std::floor(owed_));
    if (frames <= 0) return;
    owed_ -= frames;
    scratch_.resize(static_cast<std::size_t>(frames) * kChannels);
    Render(frames, scratch_.data());
    double sum = 0;
    for (float sample : scratch_) sum += static_cast<double>(sample) * sample;
    // Taken over the samples of both channels together; scratch_ is not empty here, as frames is
    // at least 1.
    lastLevel_ = static_cast<float>(std::sqrt(sum / static_cast<double>(scratch_.size())));
    mixedFrames_ += frames;
#ifndef __EMSCRIPTEN__
    if (wav_) sf_writef_float(static_cast<SNDFILE*>(wav_), scratch_.data(), frames);
#endif
}

void AudioDevice::Follow() {
    for (SoundSource* source : sources_) source->Follow();
    // The ears are the last listener enabled; a scene without one hears from its main camera.
    const Camera* camera = listeners_.empty() ? Camera::main() : nullptr;
    // With neither a listener nor a main camera, the ears stay where they were last placed.
    if (listeners_.empty() && !camera) return;
    const Transform& at = camera ? camera->transform() : listeners_.back()->transform();
    const glm::vec3 p = at.position(), f = at.forward(), u = at.up();
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

unsigned AudioDevice::BufferOf(const SoundClip& clip) {
    const auto& samples = clip.decoded();
    if (!samples || samples->samples.empty()) return 0;
    auto found = buffers_.find(samples.get());
    // The key is an address, which a new sound may take over once the old one is freed. The weak
    // pointer tells the two apart: while it lives the buffer is reused, and once it has expired
    // the same OpenAL name is filled again with the new samples.
    if (found != buffers_.end() && !found->second.samples.expired()) return found->second.id;
    MakeCurrent();
    ALuint id = found != buffers_.end() ? found->second.id : 0;
    if (!id) alGenBuffers(1, &id);
    const ALenum format = samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    if (samples->channels > 2) {
        Log::Error("Sound \"" + clip.name() + "\" has " + std::to_string(samples->channels) +
                   " channels: only mono and stereo play");
        return 0;
    }
    alBufferData(id, format, samples->samples.data(),
                 static_cast<ALsizei>(samples->samples.size() * sizeof(std::int16_t)), samples->frequency);
    // Renews the weak pointer too, so the next call for these samples returns at the check above.
    buffers_[samples.get()] = Buffer{samples, id};
    return id;
}

void AudioDevice::Add(SoundSource* source) { sources_.push_back(source); }

void AudioDevice::Remove(SoundSource* source) { std::erase(sources_, source); }

void AudioDevice::AddListener(AudioListener* listener) { listeners_.push_back(listener); }

void AudioDevice::RemoveListener(AudioListener* listener) { std::erase(listeners_, listener); }

void AudioDevice::set_listenerVolume(float volume) {
    // NaN and infinities become 0, and 1.5 becomes 1.
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    MakeCurrent();
    alListenerf(AL_GAIN, listenerVolume_);
}

void AudioDevice::set_listenerPaused(bool paused) {
    // Sources are told only of changes, so setting the same value twice does not reach them again.
    if (paused == listenerPaused_) return;
    listenerPaused_ = paused;
    MakeCurrent();
    for (SoundSource* source : sources_) source->ListenerPaused(paused);
}

}  // namespace engine
