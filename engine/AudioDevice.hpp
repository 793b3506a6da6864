#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SoundClip;
class SoundSource;
class AudioListener;
struct DecodedSound;

/// Where the mix goes.
enum class AudioOutput {
    /// Mixed in step with the frame clock through OpenAL Soft's loopback device (headless,
    /// tests): what plays is the same on every run.
    Loopback,
    /// The system's audio device (windowed runs); without one the game goes on silent.
    Speakers,
};

/// The mixer of the current context: OpenAL Soft, 48 kHz stereo. Owns the clips' buffers
/// and knows every sound source, for the listener's pause and the positional update.
/// Made on first use; main thread only.
class AudioDevice {
public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;

    struct Config {
        AudioOutput output = AudioOutput::Loopback;
        /// Loopback only: the mix is also written to this WAV file.
        std::string wavFile;
    };
    /// Sets how the device opens; before its first use (a later call closes it first).
    static void Configure(Config config);
    static AudioDevice& Get();
    static bool Exists();
    /// The end of a frame: sources follow their objects, the listener its own, and a
    /// loopback device mixes `seconds` of output.
    static void EndFrame(double seconds);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Mixing in step with the clock (loopback, or silent for want of a device).
    bool stepped() const { return loopback_; }
    /// Renders `frames` stereo frames into `out` (2 × frames floats); loopback only.
    void Render(int frames, float* out);
    /// Root mean square of the last mixed frame, 0..1.
    float lastLevel() const { return lastLevel_; }
    /// Sample frames mixed so far (loopback).
    std::int64_t mixedFrames() const { return mixedFrames_; }

    /// The buffer holding `clip`'s samples, made on first use; 0 for an empty clip.
    unsigned BufferOf(const SoundClip& clip);
    /// Makes this device's context current for OpenAL calls.
    void MakeCurrent();

    void Add(SoundSource* source);
    void Remove(SoundSource* source);
    const std::vector<SoundSource*>& sources() const { return sources_; }
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);

    float listenerVolume() const { return listenerVolume_; }
    void set_listenerVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    void set_listenerPaused(bool paused);

private:
    explicit AudioDevice(const Config& config);
    void OpenLoopback();
    void Follow();
    void Mix(double seconds);
    struct Buffer {
        std::weak_ptr<const DecodedSound> samples;
        unsigned id = 0;
    };

    Config config_;
    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    void* wav_ = nullptr;      // SNDFILE, loopback with a file
    void* render_ = nullptr;   // alcRenderSamplesSOFT
    bool loopback_ = true;
    double owed_ = 0;  // frames owed to the clock, fractional
    std::int64_t mixedFrames_ = 0;
    float lastLevel_ = 0;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    std::vector<float> scratch_;
    std::unordered_map<const DecodedSound*, Buffer> buffers_;
    std::vector<SoundSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace engine
