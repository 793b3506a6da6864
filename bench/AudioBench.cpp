// The mixer: one second of 48 kHz stereo with 32 playing sources through the loopback device,
// ours (sources following their objects, the frame's mix) beside OpenAL Soft alone mixing the
// same sources. Goal: at most 10 ms a second of sound. And a sound started by name: look-up,
// request and start, with the allocations a start makes once its clip has played before.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/AudioDevice.hpp"
#include "engine/Context.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SoundClip.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "game/AudioController.hpp"
#include "localization/LocalizationManager.hpp"
#include "localization/LocalizationResources.hpp"

// Counts the allocations of the whole program, read around the measured starts.
namespace {
// Atomic because operator new may run on several threads at once. Relaxed order is enough, since
// the count guards no other data.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global operator new. The default array and nothrow forms forward here, so they are
// counted too; over-aligned forms and direct malloc calls are not.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
// The memory came from malloc, so both the plain and the sized form must hand it to free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

// Shared by both mixing benchmarks, so that they carry the same load.
constexpr int kSources = 32;

// A mono 16-bit sine wave of peak 3000. Two seconds give 96,000 samples, and at 110 Hz one wave
// spans about 436 of them.
engine::DecodedSound Tone(double seconds, double hertz) {
    engine::DecodedSound sound;
    sound.channels = 1;
    sound.frequency = 48000;
    sound.samples.resize(static_cast<std::size_t>(seconds * 48000));
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<std::int16_t>(3000 * std::sin(static_cast<double>(i) * hertz * 2 * M_PI / 48000));
    return sound;
}

// The world lives inside the scope of its own context, so it is shut down before the scope and the
// context end.
void BM_MixSecondOurs(benchmark::State& state) {
    engine::Context run;
    const engine::Context::Scope scope(run);
    engine::World::Create({});
    for (int i = 0; i < kSources; ++i) {
        auto* object = engine::SceneObject::Create("Car");
        // Places the sources along x with z cycling from 0 to 4: number 7 stands at (7, 0, 2). The
        // peer uses the same positions.
        object->transform().set_position({static_cast<float>(i), 0, static_cast<float>(i % 5)});
        auto* source = object->AddComponent<engine::SoundSource>();
        // Each source has its own pitch, from 110 Hz up to 730 Hz. The clip loops, so no source
        // runs out however many seconds are mixed.
        source->set_clip(std::make_shared<engine::SoundClip>("tone", Tone(2.0, 110 + 20 * i)));
        source->set_loop(true);
        // Odd sources get blend 1 and even ones 0, the same split the peer makes with
        // AL_SOURCE_RELATIVE.
        source->set_spatialBlend(i % 2);
        source->Play();
    }
    for (auto _ : state) engine::AudioDevice::EndFrame(1.0);
    state.counters["sources"] = kSources;
    engine::World::Shutdown();
}
BENCHMARK(BM_MixSecondOurs)->Unit(benchmark::kMillisecond);

// The peer: OpenAL Soft's own loopback device and sources, rendering the same second.
void BM_MixSecondOpenAlAlone(benchmark::State& state) {
    // The loopback calls belong to an OpenAL Soft extension, so they are fetched by name rather
    // than linked.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open(nullptr);
    // Key and value pairs ended by a zero. Rate, channels and sample type must match the buffer
    // rendered into below; HRTF is off so that its filtering adds no cost.
    const ALCint attributes[] = {ALC_FREQUENCY, 48000, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    // The current context is shared by the whole process, so the one found here is put back at the
    // end.
    ALCcontext* previous = alcGetCurrentContext();
    alcMakeContextCurrent(context);
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    std::vector<ALuint> buffers(kSources), sources(kSources);
    alGenBuffers(kSources, buffers.data());
    alGenSources(kSources, sources.data());
    for (int i = 0; i < kSources; ++i) {
        // alBufferData copies the samples, so the tone may go at the end of each turn.
        const engine::DecodedSound tone = Tone(2.0, 110 + 20 * i);
        alBufferData(buffers[i], AL_FORMAT_MONO16, tone.samples.data(),
                     static_cast<ALsizei>(tone.samples.size() * sizeof(std::int16_t)), 48000);
        alSourcei(sources[i], AL_BUFFER, static_cast<ALint>(buffers[i]));
        alSourcei(sources[i], AL_LOOPING, AL_TRUE);
        alSourcei(sources[i], AL_SOURCE_RELATIVE, i % 2 ? AL_FALSE : AL_TRUE);
        alSource3f(sources[i], AL_POSITION, static_cast<float>(i), 0, static_cast<float>(i % 5));
        alSourcePlay(sources[i]);
    }
    // The render call counts frames, not samples: 48,000 stereo frames fill 96,000 floats.
    std::vector<float> out(48000 * 2);
    for (auto _ : state) {
        render(device, out.data(), 48000);
        benchmark::DoNotOptimize(out.data());
    }
    // The order matters: OpenAL refuses to delete a buffer still attached to a source, a context
    // should not be current when destroyed, and a device must have lost its contexts before it
    // closes.
    alDeleteSources(kSources, sources.data());
    alDeleteBuffers(kSources, buffers.data());
    alcMakeContextCurrent(previous);
    alcDestroyContext(context);
    alcCloseDevice(device);
}
BENCHMARK(BM_MixSecondOpenAlAlone)->Unit(benchmark::kMillisecond);

void BM_StartSoundByName(benchmark::State& state) {
    engine::Context run;
    const engine::Context::Scope scope(run);
    engine::World::Create({});
    ZUV::LocalizationManager::set_storage(std::make_shared<ZUV::LocalizationResources>());
    ZUV::LocalizationManager::AddSound(std::make_shared<engine::SoundClip>("Coin", Tone(0.2, 1320)), false);
    ZUV::AudioController::PlaySound("Coin")->Stop();  // the clip's buffer and the pool's stream made
    long made = 0;
    for (auto _ : state) {
        // The two readings enclose the start alone, so allocations made by the stop or by the
        // timer calls stay out of the sum.
        const long before = allocations.load(std::memory_order_relaxed);
        const auto sound = ZUV::AudioController::PlaySound("Coin");
        made += allocations.load(std::memory_order_relaxed) - before;
        // Each sound is stopped off the clock before the next start, so playing sounds do not pile
        // up.
        state.PauseTiming();
        sound->Stop();
        state.ResumeTiming();
    }
    // A mean, so it can be a fraction: 3 allocations over 1,000 starts show as 0.003.
    state.counters["allocations/start"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    engine::World::Shutdown();
}
BENCHMARK(BM_StartSoundByName)->Unit(benchmark::kMicrosecond);

}  // namespace
