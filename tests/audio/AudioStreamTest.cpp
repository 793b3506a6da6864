/*
 * Follows single sounds and sequences through their streams: pooling, solo groups, repeats, fades,
 * mutes, time scale and the order of listeners. Tests build a request, start it and keep the
 * returned handle, then advance simulated frames and ask the handle, the group or the log what
 * happened. The handle outlives its sound, so its answers after the end are tested as well.
 * Expected durations are worked out from the three tones made in SetUp.
 */
#include "audio/AudioControllerBase.hpp"
#include "audio/AudioStream.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Time.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/utils/AudioCoreBridge.hpp"
#include "game/AudioController.hpp"
#include "tests/audio/AudioTestSounds.hpp"

namespace zuv::test {
namespace {

using ZUV::StreamGroup;
using ZUV::Audio::AudioControllerBase;
using ZUV::Audio::AudioHandler;
using ZUV::Audio::PlayingSoundRef;

class AudioStreamTest : public AudioFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before tones are added to it. Audio debug output goes on
        // before a sound plays, as the tests count log lines.
        AudioFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::Audio, true);
        AddTone("a", 0.2);
        AddTone("b", 0.3);
        AddTone("long", 5);
    }
    static AudioHandler Request(std::vector<std::string> names) { return AudioControllerBase::Play(names); }
    // Returns a reference through the group pointer, so the group must exist in the settings.
    static ZUV::Audio::AudioStreamContainer& Group(StreamGroup group) { return *ZUV::AudioController::GetGroup(group); }
    // Seconds of simulated time until `sound` stops playing, or -1 after `limit` seconds.
    float SecondsUntilEnd(const PlayingSoundRef& sound, float limit = 20) {
        // The default limit of 20 s is 1200 frames, and an end after 18 frames gives 0.3. Results
        // move in steps of a frame, so callers compare with a tolerance.
        const int frames = FramesUntil([&] { return !sound->IsPlaying(); }, static_cast<int>(limit * 60));
        return frames < 0 ? -1.0f : frames / 60.0f;
    }
};

// "long" takes the first stream and "a" the second. Once "a" has ended, "b" gets that second
// stream back; with both busy again, the last "a" needs a third. That makes three creations in the
// log for four sounds.
TEST_F(AudioStreamTest, AFreeStreamIsReusedAndABusyPoolGrowsByOne) {
    const auto first = ZUV::AudioController::PlaySound("long");
    const auto second = ZUV::AudioController::PlaySound("a");
    EXPECT_EQ(Group(StreamGroup::FX).streams().size(), 2u);
    ASSERT_GT(SecondsUntilEnd(second), 0);
    const auto third = ZUV::AudioController::PlaySound("b");
    EXPECT_EQ(Group(StreamGroup::FX).streams().size(), 2u);
    EXPECT_EQ(third->stream(), Group(StreamGroup::FX).streams()[1]);
    ZUV::AudioController::PlaySound("a");
    EXPECT_EQ(Group(StreamGroup::FX).streams().size(), 3u);
    EXPECT_EQ(CountLog("Creating new stream on group FX"), 3);
}

// Group 2 is MUSIC, as the log line shows. A completion listener protects a sound from being
// stopped, so two sounds end up playing in a solo group.
TEST_F(AudioStreamTest, ASoloGroupStopsItsOtherSoundsButThoseWithCompletionListeners) {
    const auto plain = Request({"long"}).Group(2).Start();
    const auto heard = Request({"long"}).Group(2).OnComplete([] {}).Start();
    const auto next = Request({"a"}).Group(2).Start();
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(heard->IsPlaying());
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_EQ(CountLog("[MUSIC] Sound long cannot be stopped due to SOLO playback, as it has listeners for OnComplete."), 1);
}

// One pass lasts 0.2 + 0.5 + 0.3 + 1.5 = 2.5 s, the closing pause included, and two passes 5 s. A
// repeat count of -1 goes on until stopped.
TEST_F(AudioStreamTest, ASequencePlaysItsClipsAndPausesForEachPass) {
    struct Case {
        int repeats;
        float seconds;  // -1: never ends
    };
    for (const Case c : {Case{2, 5.0f}, Case{1, 2.5f}, Case{-1, -1.0f}}) {
        bool completed = false;
        const auto sound = Request({"a", "||0.5", "b", "||1.5"}).Loops(c.repeats).OnComplete([&] { completed = true; }).Start();
        ASSERT_TRUE(sound->IsSequence());
        // The limit of 12 s is well above the longest finite case, so -1 here can stand for a
        // sequence without end.
        const float seconds = SecondsUntilEnd(sound, 12);
        if (c.seconds < 0) {
            EXPECT_EQ(seconds, -1.0f);
            sound->Stop();
            // Ending a sequence with Stop does not count as completing it.
            EXPECT_FALSE(completed);
        } else {
            EXPECT_NEAR(seconds, c.seconds, 0.1f) << c.repeats;
            EXPECT_TRUE(completed);
        }
    }
}

TEST_F(AudioStreamTest, LoopThenLoopsBeforeTheStartPlaysThatManyPasses) {
    AudioHandler handler = Request({"a"});
    // The later call wins: Loops(3) clears the loop flag set just before. A single clip with
    // repeats is played as a sequence, here 3 x 0.2 = 0.6 s.
    handler.Loop(true).Loops(3);
    EXPECT_FALSE(handler.loop);
    EXPECT_EQ(handler.repeats, 3);
    const auto sound = handler.Start();
    EXPECT_TRUE(sound->IsSequence());
    EXPECT_NEAR(SecondsUntilEnd(sound), 0.6f, 0.1f);
}

TEST_F(AudioStreamTest, ALoopedClipLoopsOnItsSourceAndOnlyItsStopEndsIt) {
    int stops = 0, completes = 0;
    const auto sound = Request({"a"}).Loop(true).OnStop([&] { ++stops; }).OnComplete([&] { ++completes; }).Start();
    EXPECT_FALSE(sound->IsSequence());
    EXPECT_TRUE(sound->Loop());
    // Two seconds are ten lengths of the clip, enough to show that it does not end by itself.
    EXPECT_EQ(SecondsUntilEnd(sound, 2), -1.0f);
    sound->Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(completes, 0);
}

// Stop listeners run before completion ones here; a request without clips runs them the other way
// round.
TEST_F(AudioStreamTest, ANaturalEndRunsStopListenersThenCompletionOnes) {
    std::vector<std::string> order;
    const auto sound = Request({"a"}).OnStop([&] { order.push_back("stop"); }).OnComplete([&] { order.push_back("complete"); }).Start();
    EXPECT_NEAR(SecondsUntilEnd(sound), 0.2f, 0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"stop", "complete"}));
}

TEST_F(AudioStreamTest, AFadedStopIsNoLongerThanTheTimeLeft) {
    const auto sound = ZUV::AudioController::PlaySound("long");
    // After 4.7 of 5 s only 0.3 s are left, so the requested fade of 2 s is cut to that.
    Advance(4.7);
    sound->Stop(2.0f);
    EXPECT_NEAR(SecondsUntilEnd(sound), 0.3f, 0.05f);
}

// A fade from 1 to 0 in one second takes five steps of 0.2. The first is applied inside SetVolume,
// which is why one value is heard before time moves. Listeners get the volume times the group's
// multiplier: 0.8 x 0.8 = 0.64.
TEST_F(AudioStreamTest, AGroupFadeStepsFiveTimesASecondTheFirstAtOnce) {
    auto& fx = Group(StreamGroup::FX);
    std::vector<float> heard;
    fx.OnGroupVolumeChanged += [&](float v) { heard.push_back(v); };
    fx.SetVolume(0.0f, 1.0f);
    EXPECT_EQ(heard.size(), 1u);
    // Slightly over the fade time, so that the last step falls inside it.
    Advance(1.05);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_NEAR(heard[0], 0.8f * 0.8f, 1e-4f);  // the multiplier of FX is 0.8
    EXPECT_EQ(fx.Volume(), 0.0f);
}

// A sound's own mute is kept apart from its group's. Both the handle and the source underneath are
// checked, since the source is what is heard.
TEST_F(AudioStreamTest, UnmutingTheGroupLeavesASoundMutedOnItsOwnMuted) {
    const auto sound = ZUV::AudioController::PlaySound("long");
    sound->Mute(true);
    auto& fx = Group(StreamGroup::FX);
    fx.Mute(true);
    fx.Mute(false);
    EXPECT_TRUE(sound->Mute());
    engine::SoundSource* source = nullptr;
    ASSERT_TRUE(sound->TryGetSource(source));
    EXPECT_TRUE(source->mute());
}

TEST_F(AudioStreamTest, RepetitionsOfAStartedSingleClipAreRefused) {
    const auto sound = ZUV::AudioController::PlaySound("long");
    // The refused call is logged and changes nothing: the sound plays on, unlooped.
    sound->Loops(3);
    EXPECT_EQ(CountLog("Set repetitions not supported for started single play."), 1);
    EXPECT_FALSE(sound->Loop());
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(AudioStreamTest, NamesCompareIgnoringCase) {
    ZUV::AudioController::PlaySound("long");
    EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("LONG"));
    EXPECT_EQ(AudioControllerBase::StopSound("Long"), 1);
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("long"));
}

// The second request returns a handle equal to the first, with the same hash, instead of starting
// another stream; the loop below counts playing streams to confirm it.
TEST_F(AudioStreamTest, MusicWithoutDuplicatesJoinsTheSoundAlreadyPlaying) {
    const auto first = AudioControllerBase::PlayMusic("long");
    const auto second = AudioControllerBase::PlayMusic("long");
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(first->Hash(), second->Hash());
    int playing = 0;
    for (const auto& stream : Group(StreamGroup::MUSIC).streams()) playing += stream->playing;
    EXPECT_EQ(playing, 1);
}

// With no intervals yet, the added list is taken whole. Otherwise the existing length is kept: {0,
// 0.5} plus {1, 1, 1} gives {1, 1.5}, and the third value is dropped.
TEST_F(AudioStreamTest, IntervalsAddElementByElement) {
    AudioHandler handler;
    handler.AddIntervals({1, 1, 1});
    EXPECT_EQ(*handler.intervals, (std::vector<float>{1, 1, 1}));
    handler.Intervals(std::vector<float>{0, 0.5f}).AddIntervals({1, 1, 1});
    EXPECT_EQ(*handler.intervals, (std::vector<float>{1, 1.5f}));
}

TEST_F(AudioStreamTest, AnEndedHandleAnswersDefaultsAndSaysSo) {
    const auto sound = ZUV::AudioController::PlaySound("a");
    ASSERT_GT(SecondsUntilEnd(sound), 0);
    // Clears earlier lines so that the single message counted below comes from the questions that
    // follow.
    ClearLog();
    EXPECT_FALSE(sound->IsPlaying());
    // A fixed default, not a measured time: the stream is gone.
    EXPECT_EQ(sound->TimeLeft(), 0.1f);
    EXPECT_EQ(CountLog("Can not access the stream because it is already completed!"), 1);
    bool ran = false;
    // A listener added after the end is still called, but on the next frame and not inside
    // OnComplete, so callers cannot rely on it having run when the call returns.
    sound->OnComplete([&] { ran = true; });
    EXPECT_FALSE(ran);
    Step();
    EXPECT_TRUE(ran);
}

TEST_F(AudioStreamTest, APhraseOnAMutedVoiceGroupNeitherPlaysNorAnimates) {
    Group(StreamGroup::VOICE).Mute(true);
    int calls = 0;
    // A muted voice group gives a null handle, so callers must test it, and the animation callback
    // is not called even once.
    EXPECT_EQ(Request({"a"}).StartPhrase([&](bool) { ++calls; }), nullptr);
    EXPECT_EQ(calls, 0);
    Group(StreamGroup::VOICE).Mute(false);
    std::vector<bool> animation;
    const auto phrase = Request({"a"}).StartPhrase([&](bool on) { animation.push_back(on); });
    ASSERT_TRUE(phrase && phrase->IsPlaying());
    EXPECT_EQ(animation, std::vector<bool>{true});
    // Runs the phrase to its end; the extra frame after it gives the closing false call time to
    // arrive.
    SecondsUntilEnd(phrase);
    Step();
    EXPECT_EQ(animation, (std::vector<bool>{true, false}));
}

TEST_F(AudioStreamTest, ARequestWithoutClipsRunsItsCallbacksNextFrameCompletionFirst) {
    std::vector<std::string> order;
    // Start only schedules the callbacks, which is why the order is still empty until a frame has
    // passed.
    AudioHandler().OnStop([&] { order.push_back("stop"); }).OnComplete([&] { order.push_back("complete"); }).Start();
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"complete", "stop"}));
}

// Dividing by a pitch of 0 gives infinity, or NaN for a clip of length 0, and either would spoil
// the timing built on it. So each length must be finite for a request and for a started sound.
TEST_F(AudioStreamTest, AnEmptyClipOrAZeroPitchGivesFiniteLengthsAndEnds) {
    auto empty = AddTone("nothing", 0);
    for (const float pitch : {1.0f, 0.0f}) {
        AudioHandler handler = Request({"nothing"});
        handler.Pitch(pitch);
        EXPECT_TRUE(std::isfinite(handler.CalculateFullLength()));
        const auto sound = handler.Start();
        EXPECT_TRUE(std::isfinite(sound->TimeLeft()));
        EXPECT_TRUE(std::isfinite(sound->Length()));
        // The helper gives -1 on a timeout, so any value from 0 up means that the sound ended
        // within the second.
        EXPECT_GE(SecondsUntilEnd(sound, 1), 0.0f);
    }
    // The same check for a sequence, whose length is added up from several clips. Its end is not
    // awaited.
    AudioHandler slow = Request({"a", "b"});
    slow.Pitch(0);
    EXPECT_TRUE(std::isfinite(slow.CalculateFullLength()));
    const auto sound = slow.Start();
    EXPECT_TRUE(std::isfinite(sound->TimeLeft()));
}

// The time scale is applied to the source alone: at 0.5 the source's pitch is 0.5 while the handle
// still reports 1.
TEST_F(AudioStreamTest, TheCoreBridgeMakesEveryGroupFollowTheTimeScale) {
    const auto sound = ZUV::AudioController::PlaySound("long");
    ZUV::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
    for (const auto& group : AudioControllerBase::GetGroups()) EXPECT_TRUE(group->HandleTimeScale());
    engine::Time::set_timeScale(0.5f);
    Step();
    engine::SoundSource* source = nullptr;
    ASSERT_TRUE(sound->TryGetSource(source));
    EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(sound->Pitch(), 1.0f);
    ZUV::AudioCoreBridge::ChangeHandleTimeScaleForAudio(false);
    // No frame is stepped and the time scale is still 0.5, so switching the bridge off must
    // restore the source's pitch at once.
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
}

}  // namespace
}  // namespace zuv::test
