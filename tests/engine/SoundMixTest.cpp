// The mixer through OpenAL Soft's loopback device, in step with the simulated clock.
#include <cmath>
#include <cstring>

#include "engine/AudioDevice.hpp"
#include "engine/AudioListener.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SoundClip.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Transform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace zuv::test {
namespace {

// A mono sine at 48 kHz, `seconds` long.
std::shared_ptr<engine::SoundClip> Tone(const std::string& name, double seconds) {
    engine::DecodedSound sound;
    sound.channels = 1;
    sound.frequency = 48000;
    // The cast cuts off a fraction of a frame: 0.5 s gives 24000 frames, and with one channel that
    // is also the sample count.
    const auto frames = static_cast<std::size_t>(seconds * 48000);
    for (std::size_t i = 0; i < frames; ++i)
        sound.samples.push_back(static_cast<std::int16_t>(12000 * std::sin(i * 2 * M_PI * 440 / 48000)));
    return std::make_shared<engine::SoundClip>(name, std::move(sound));
}

// A 16-bit mono PCM WAV file of `frames` silent frames, with its header's sizes as given.
std::string Wav(std::uint32_t frames, std::uint32_t dataBytes, std::uint16_t channels = 1, std::uint32_t rate = 48000) {
    std::string file = "RIFF";
    // Both helpers append the value's bytes as they lie in memory, which is the little-endian
    // order a WAV file needs when the host is little-endian too.
    auto put32 = [&](std::uint32_t v) { file.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { file.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header make 36, then come the samples.
    put32(36 + dataBytes);
    file += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * 2 * channels);
    // The cast keeps the low 16 bits, so the 60000-channel case writes 120000 - 65536 = 54464
    // here. The channel count itself is written whole.
    put16(static_cast<std::uint16_t>(2 * channels));
    put16(16);
    file += "data";
    put32(dataBytes);
    // The real length comes from the frame count, not from `dataBytes`, so a caller can make the
    // two disagree: Wav(10, 20, 60000) appends 1200000 bytes under a header that says 20.
    file.append(frames * 2 * channels, '\0');
    return file;
}

class SoundMixTest : public EngineFixture {
protected:
    engine::SoundSource* Source(const std::shared_ptr<engine::SoundClip>& clip) {
        auto* source = engine::SceneObject::Create("Speaker")->AddComponent<engine::SoundSource>();
        source->set_clip(clip);
        return source;
    }
};

// Counts the frames until the source stops by itself. Pitch divides the duration: 0.5 s at pitch 2
// lasts 0.25 s, which is 15 frames of 1/60 s.
TEST_F(SoundMixTest, AClipEndsOnTheFrameItRunsOutScaledByPitch) {
    struct Case {
        float pitch;
        int frames;  // of 1/60 s for a clip of 0.5 s
    };
    for (const Case c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}}) {
        engine::SoundSource* source = Source(Tone("tone", 0.5));
        source->set_pitch(c.pitch);
        source->Play();
        int frames = 0;
        // The bound ends the loop if the source never stops. It lies well above 60, the longest
        // count expected.
        while (source->isPlaying() && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "pitch " << c.pitch;
        // A clip that ran out leaves the position back at the start, not at its last sample.
        EXPECT_EQ(source->timeSamples(), 0);
    }
}

TEST_F(SoundMixTest, ThePlayPositionFollowsTheClockInSecondsAndSamples) {
    engine::SoundSource* source = Source(Tone("tone", 2.0));
    source->Play();
    // 30 frames of 1/60 s are 0.5 s, or 24000 samples at 48 kHz. The device's own count must
    // agree, so it mixes 800 samples a frame and none besides.
    Step(30);
    EXPECT_EQ(source->timeSamples(), 24000);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_EQ(engine::AudioDevice::Get().mixedFrames(), 24000);
}

TEST_F(SoundMixTest, TheMixedLevelIsHeardWhilePlayingAndSilentWhenMutedOrStopped) {
    engine::SoundSource* source = Source(Tone("tone", 2.0));
    source->Play();
    Step();
    // This level at full volume is the yardstick for the half-volume check below, so it must be
    // read before the volume changes.
    const float playing = engine::AudioDevice::Get().lastLevel();
    EXPECT_GT(playing, 0.05f);
    // The mixer eases a gain change over a few milliseconds: the frame after is steady.
    source->set_volume(0.5f);
    Step(2);
    EXPECT_NEAR(engine::AudioDevice::Get().lastLevel(), playing / 2, playing * 0.05f);
    engine::AudioListener::set_volume(0);
    Step(2);
    EXPECT_LT(engine::AudioDevice::Get().lastLevel(), 1e-4f);
    // The listener's volume goes back up first, so that the silence checked next can come from the
    // mute alone. The unmute before Stop() serves the same end.
    engine::AudioListener::set_volume(1);
    source->set_mute(true);
    Step(2);
    EXPECT_LT(engine::AudioDevice::Get().lastLevel(), 1e-4f);
    source->set_mute(false);
    source->Stop();
    Step();
    // A muted source may leave a trace below 1e-4, but with the source stopped the level must be
    // exactly zero.
    EXPECT_EQ(engine::AudioDevice::Get().lastLevel(), 0.0f);
}

TEST_F(SoundMixTest, TheListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    engine::SoundSource* held = Source(Tone("held", 2.0));
    engine::SoundSource* free = Source(Tone("free", 2.0));
    free->set_ignoreListenerPause(true);
    held->Play();
    free->Play();
    // 6 frames are 0.1 s, or 4800 samples. The 60 paused frames then add 48000 samples to the free
    // source and none to the held one.
    Step(6);
    engine::AudioListener::set_pause(true);
    Step(60);
    // A source held by the pause still counts as playing, so game code that polls isPlaying() does
    // not take the pause for the clip's end.
    EXPECT_TRUE(held->isPlaying());
    EXPECT_EQ(held->timeSamples(), 4800);
    EXPECT_EQ(free->timeSamples(), 4800 + 48000);
    engine::SoundSource* late = Source(Tone("late", 2.0));
    late->Play();  // asked during the pause: waits for its end
    Step(6);
    EXPECT_TRUE(late->isPlaying());
    EXPECT_EQ(late->timeSamples(), 0);
    engine::AudioListener::set_pause(false);
    Step(6);
    // The held source goes on from 4800 and gains another 4800, while the late one starts from 0.
    // Neither skips ahead by the time spent in the pause.
    EXPECT_EQ(held->timeSamples(), 9600);
    EXPECT_EQ(late->timeSamples(), 4800);
}

TEST_F(SoundMixTest, APositionalSourceIsQuieterFarFromTheListener) {
    // The test needs a listener in the scene to measure distance from. The variable itself is not
    // used again.
    auto* ears = engine::SceneObject::Create("Ears")->AddComponent<engine::AudioListener>();
    (void)ears;
    engine::SoundSource* source = Source(Tone("engine", 4.0));
    source->set_spatialBlend(1);
    source->transform().set_position({0, 0, 2});
    source->Play();
    Step();
    const float near = engine::AudioDevice::Get().lastLevel();
    // The source moves from 2 to 80 units along z while it plays on. The 4 s clip outlasts these
    // few frames, so the drop cannot come from the clip ending.
    source->transform().set_position({0, 0, 80});
    // Two frames let the eased gain settle, as with the volume change above.
    Step(2);
    EXPECT_LT(engine::AudioDevice::Get().lastLevel(), near / 4);
}

TEST_F(SoundMixTest, PitchesKeepLengthsFinite) {
    // Zero of either sign has an infinite reciprocal, and NaN fails every comparison, so a plain
    // "less than the minimum" test would let NaN through.
    for (const float pitch : {0.0f, -0.0f, 1e-30f, -3.0f, INFINITY, NAN}) {
        const float playable = engine::SoundSource::PlayablePitch(pitch);
        EXPECT_TRUE(std::isfinite(playable) && playable >= engine::SoundSource::kMinPitch) << pitch;
        // The reciprocal is checked as well because a playing time is the clip's length divided by
        // the pitch.
        EXPECT_TRUE(std::isfinite(1.0f / playable)) << pitch;
    }
}

TEST_F(SoundMixTest, AGoodWavDecodes) {
    // 4800 frames of 2 bytes make the 9600 data bytes stated in the header, and 4800 / 48000 gives
    // 0.1 s.
    const engine::SoundClip clip("beep", Wav(4800, 9600));
    EXPECT_NEAR(clip.length(), 0.1f, 1e-6f);
    EXPECT_EQ(clip.samples(), 4800);
    EXPECT_EQ(clip.error(), "");
}

TEST_F(SoundMixTest, BadFilesNameTheFileAndPlayNothing) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string good = Wav(4800, 9600);
    // The truncated header stops after 20 bytes, just behind the format chunk's size and before
    // the format itself. The last two cases have sound sizes but an absurd channel count or rate.
    const Case cases[] = {
        {"empty", ""},
        {"truncated header", good.substr(0, 20)},
        {"not a sound", "this is a text file, not a sound at all........................"},
        {"no samples", Wav(0, 0)},
        {"huge channel count", Wav(10, 20, 60000)},
        {"huge sample rate", Wav(10, 20, 1, 0xFFFFFFF0u)},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case so that the count below covers this file alone.
        ClearLog();
        auto clip = std::make_shared<engine::SoundClip>(std::string("bad-") + c.what, c.bytes);
        engine::SoundSource* source = Source(clip);
        source->Play();
        Step();
        EXPECT_FALSE(source->isPlaying()) << c.what;
        EXPECT_EQ(clip->length(), 0.0f) << c.what;
        EXPECT_THAT(clip->error(), ::testing::HasSubstr(std::string("\"bad-") + c.what + "\"")) << c.what;
        // Loading the clip and then playing it must give one log line between them, not one for
        // each.
        EXPECT_EQ(CountLog(std::string("bad-") + c.what), 1) << c.what;
    }
}

// Speakers that cannot open (no sound card) leave the player only the game's own line: ALSA's
// error lines would come before it.
TEST_F(SoundMixTest, OpeningTheSpeakersPrintsNoAlsaLines) {
    engine::AudioDevice::Configure({engine::AudioOutput::Speakers, {}});
    ::testing::internal::CaptureStderr();
    // Get() is called inside the capture so that whatever opening the device prints lands in
    // `printed`. The test does not ask whether the opening worked, so it holds with or without a
    // sound card.
    engine::AudioDevice::Get();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // The device settings are static and would outlast this test, so the default ones are put back
    // before the check.
    engine::AudioDevice::Configure({});
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
}  // namespace zuv::test
