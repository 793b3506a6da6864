/*
 * Exercises the audio controllers through their static calls: turning name lists into clip queues,
 * group and master volumes, muting, missing groups, scene changes and pauses. Results are read
 * back from the sound handles, the group volumes, the prefs, the ads flag and the log. Playback
 * moves with the simulated frames the tests step through, 60 to a second, so positions in a clip
 * can be compared with exact times.
 */
#include <cmath>

#include "ads_interop/AdsInterop.hpp"
#include "audio/AudioControllerBase.hpp"
#include "audio/AudioStream.hpp"
#include "engine/AudioDevice.hpp"
#include "engine/Prefs.hpp"
#include "engine/SoundSource.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "game/AudioController.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/audio/AudioTestSounds.hpp"

namespace zuv::test {
namespace {

using ZUV::Audio::AudioControllerBase;
using ZUV::AudioController;
using ZUV::StreamGroup;

class AudioControllerTest : public AudioFixture {
protected:
    static std::vector<std::string> Names(const ZUV::Audio::AudioHandler& handler) {
        std::vector<std::string> names;
        // A handler without a clip list gives an empty vector, so a refused request and an empty
        // one compare alike.
        if (handler.audio_clips)
            for (const auto& clip : *handler.audio_clips) names.push_back(clip->name());
        return names;
    }
};

// An entry "||n" is a pause of n seconds before the next clip. In the first case "a" starts at 0,
// "b" waits 0.5, and the closing pause adds a third interval after the last clip. In the second
// the unknown "x" is dropped while the pause of 2 stays in front of "b". In the third an
// unreadable number counts as 0.
TEST_F(AudioControllerTest, NamesAndPausesMakeClipsAndTheIntervalsBeforeThem) {
    AddTone("a", 0.1);
    AddTone("b", 0.1);
    struct Case {
        std::vector<std::string> entries;
        std::vector<std::string> clips;
        std::vector<float> intervals;
    };
    const Case cases[] = {
        {{"a", "||0.5", "b", "||1.5"}, {"a", "b"}, {0, 0.5f, 1.5f}},
        {{"||2", "x", "b"}, {"b"}, {2}},
        {{"a", "||oops", "b"}, {"a", "b"}, {0, 0}},
    };
    for (const Case& c : cases) {
        const ZUV::Audio::AudioHandler handler = AudioControllerBase::Play(c.entries);
        EXPECT_EQ(Names(handler), c.clips);
        ASSERT_TRUE(handler.intervals.has_value());
        EXPECT_EQ(*handler.intervals, c.intervals);
    }
    // Pauses alone make no queue: the result has no clips, and the log names the entries joined
    // with commas.
    EXPECT_EQ(Names(AudioControllerBase::Play(std::vector<std::string>{"||1"})), std::vector<std::string>{});
    EXPECT_EQ(Names(AudioControllerBase::Play(std::vector<std::string>{"||1", "||2"})), std::vector<std::string>{});
    EXPECT_EQ(CountLog("No sound was found for a queue! Sound Names: ||1, ||2"), 1);
    EXPECT_EQ(Names(AudioControllerBase::Play(std::vector<std::string>{})), std::vector<std::string>{});
    EXPECT_EQ(CountLog("ArgumentNull - Audio clip names can not be empty!"), 1);
}

TEST_F(AudioControllerTest, SoundAndMusicVolumesReachTheirOwnGroups) {
    // The sound volume covers FX and VOICE and leaves MUSIC at 1. The values are exact in binary,
    // so plain equality is enough.
    AudioControllerBase::SetSoundsVolume(0.25f);
    EXPECT_EQ(AudioController::GetGroupVolume(StreamGroup::FX), 0.25f);
    EXPECT_EQ(AudioController::GetGroupVolume(StreamGroup::VOICE), 0.25f);
    EXPECT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 1.0f);
    AudioControllerBase::SetMusicVolume(0.5f, true);
    EXPECT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0.5f);
    // The music call passed true, and its value is then found in the prefs under a key that ends
    // in the group's name.
    EXPECT_EQ(engine::Prefs::GetFloat("zuvgroupvolumeMUSIC"), 0.5f);
    const auto music = AudioControllerBase::GetGroups(true);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->name(), "MUSIC");
}

TEST_F(AudioControllerTest, TheStoredMasterMuteReachesTheAdsAndAsksForASave) {
    // Without the second argument the mute takes effect at once, yet neither the prefs nor the ads
    // flag change.
    AudioControllerBase::Mute(true);
    EXPECT_FALSE(engine::Prefs::HasKey("ZUVMainVolume"));
    EXPECT_FALSE(ZUV::ADS::AdsInterop::muteSounds());
    EXPECT_TRUE(AudioControllerBase::IsMuted());
    // Counted right before the storing call, so earlier saves cannot satisfy the check. The save
    // is looked for after a frame, since the call only has to ask for it.
    const int saves = engine::Prefs::SaveCount();
    AudioControllerBase::Mute(true, true);
    EXPECT_EQ(engine::Prefs::GetFloat("ZUVMainVolume", 1), 0.0f);
    EXPECT_TRUE(ZUV::ADS::AdsInterop::muteSounds());
    Step();
    EXPECT_GT(engine::Prefs::SaveCount(), saves);
}

// Both conditions are needed: with all groups muted one unmuted group turns the answer back to
// true, and a master volume of 0 then makes it false although that group is still unmuted.
TEST_F(AudioControllerTest, SoundsAreEnabledWhileTheMasterIsUpAndAGroupIsUnmuted) {
    EXPECT_TRUE(AudioControllerBase::IsEnabledSounds());
    AudioControllerBase::MuteAllStreams(true);
    EXPECT_FALSE(AudioControllerBase::IsEnabledSounds());
    AudioController::MuteStreams(StreamGroup::VOICE, false);
    EXPECT_TRUE(AudioControllerBase::IsEnabledSounds());
    AudioControllerBase::SetVolume(0);
    EXPECT_FALSE(AudioControllerBase::IsEnabledSounds());
}

TEST_F(AudioControllerTest, FewerGroupsThanTheGameNamesLogAndDoNothing) {
    ZUV::ZUVSettings::settings().audio_groups = {{false, false, 1.0f}};
    AddTone("theme", 1);
    // The handle for an absent group is not null; it has no stream. The calls below likewise do
    // nothing or answer 0 or false.
    EXPECT_FALSE(AudioControllerBase::PlayMusic("theme")->HasStream());
    EXPECT_EQ(CountLog("There is no audio group 2 (the settings have 1)"), 1);
    AudioController::EnableMusic(false);
    AudioController::SetStreamsVolume(StreamGroup::VOICE, 0.5f);
    EXPECT_EQ(AudioController::GetGroupVolume(StreamGroup::VOICE), 0.0f);
    EXPECT_FALSE(AudioController::IsSoundPlaying("theme", StreamGroup::MUSIC));
    EXPECT_TRUE(AudioController::PlaySound("theme")->IsPlaying());  // FX is there
}

TEST_F(AudioControllerTest, DuringASceneChangeNewSoundsAreDroppedAndMusicGoesOn) {
    Boot();
    AddTone("theme", 30);
    AddTone("Tick", 0.2);
    const auto music = AudioControllerBase::PlayMusic("theme");
    const auto fx = AudioController::PlaySound("Tick");
    int stops = 0, covered = 0;
    // Both flags start at the opposite of what is expected, so a listener that failed to run could
    // not pass the checks.
    bool fxPlayed = true, musicPlayed = false;
    ZUV::Audio::PlayingSoundRef dropped;
    using ZUV::SceneManagement::SceneLoaderBase;
    // The states are sampled inside the listener because they matter at the moment the screen is
    // covered: the effect has already stopped, the music has not.
    SceneLoaderBase::add_OnScreenObscured([&] {
            ++covered;
            fxPlayed = fx->IsPlaying();
            musicPlayed = music->IsPlaying();
            dropped = AudioControllerBase::Play(std::vector<std::string>{"Tick"}).OnStop([&stops] { ++stops; }).Start();
    });
    SceneLoaderBase::SwitchToScene("MainMenu");
    // A negative result means the frame limit ran out before the screen was covered.
    ASSERT_GE(FramesUntil([&] { return covered > 0; }), 0);
    EXPECT_FALSE(fxPlayed);
    EXPECT_TRUE(musicPlayed);
    EXPECT_FALSE(dropped->HasStream());
    // Dropping the request does not run its stop listener straight away.
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(AudioController::PlaySound("Tick")->HasStream());
    // The same call fails just before this progress report and succeeds just after it, so the
    // report is what lets new sounds in again.
    SceneLoaderBase::ChangeLoadProgress(0.6f);
    EXPECT_TRUE(AudioController::PlaySound("Tick")->IsPlaying());
    Advance(1.1);
    EXPECT_EQ(stops, 1);  // the dropped request's stop, a second later, past the unloaded scene
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioControllerTest, ASystemPauseHoldsEverySoundAndTheClickStillPlays) {
    AddTone("Motor", 5);
    const auto sound = AudioController::PlaySound("Motor");
    // Six frames are 0.1 s of playback, the position the sound must still have after a second of
    // pause.
    Step(6);
    ZUV::PauseManager::SetPause(true);
    Step(60);
    // A held sound still answers that it is playing, so the unmoved position and the near-zero
    // device level are what show the pause.
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(sound->Time(), 0.1f, 1e-3f);
    EXPECT_LT(engine::AudioDevice::Get().lastLevel(), 1e-4f);
    AddTone("Button - Click", 0.5);
    const auto click = AudioControllerBase::Play(std::vector<std::string>{"Button - Click"}).IgnorePause(true).Start();
    Step(6);
    EXPECT_NEAR(click->Time(), 0.1f, 1e-3f);
    ZUV::PauseManager::SetPause(false);
    Step(6);
    // Goes on from 0.1 to 0.2: the 66 paused frames do not count towards the position.
    EXPECT_NEAR(sound->Time(), 0.2f, 1e-3f);
}

}  // namespace
}  // namespace zuv::test
