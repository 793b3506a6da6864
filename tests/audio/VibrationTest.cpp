/*
 * Checks that vibration requests reach the Java plugin on Android while the setting is on and are
 * dropped otherwise, and that the sound, music and vibration switches act on the right state. The
 * tests pick a platform through the application info, ask for a vibration directly or by a click,
 * and then look at the calls that JavaBridge has recorded. The call count grows through a test, so
 * a dropped request shows as a count that stays the same.
 */
#include "audio/AudioToggle.hpp"
#include "audio/ButtonClickSound.hpp"
#include "audio/Vibration.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Toggle.hpp"
#include "game/AudioController.hpp"
#include "platform/java/JavaBridge.hpp"
#include "platform/java/VibrationPlugin.hpp"
#include "tests/audio/AudioTestSounds.hpp"

namespace zuv::test {
namespace {

using platform::java::JavaBridge;
using platform::java::VibrationPlugin;
using ZUV::Audio::Vibration;

class VibrationTest : public AudioFixture {
protected:
    // Copies the current info and changes just the platform, so the other application fields keep
    // their values.
    static void SetPlatform(engine::RuntimePlatform platform) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
    }
    static std::size_t Vibrations() { return JavaBridge::CountCalls(VibrationPlugin::kClassName, "Vibrate"); }
    // The type is set before the object goes active, so that activation already finds it; the
    // Vibro switch depends on this to hide itself where there is no Android.
    static ZUV::Audio::AudioToggle* MakeToggle(ZUV::Audio::Toggles type) {
        auto* object = engine::SceneObject::CreateUI("Switch");
        object->SetActive(false);
        object->AddComponent<engine::Toggle>();
        auto* toggle = object->AddComponent<ZUV::Audio::AudioToggle>();
        toggle->ToggleType = type;
        object->SetActive(true);
        return toggle;
    }
};

TEST_F(VibrationTest, OnlyAndroidVibratesAndOnlyWhileEnabled) {
    SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Vibration::Vibrate(20);
    SetPlatform(engine::RuntimePlatform::Android);
    // Read after the change to Android, so the request made on Linux was neither sent then nor
    // held over.
    EXPECT_EQ(Vibrations(), 0u);
    Vibration::Vibrate(20);
    Vibration::VibratePattern({10, 30});
    // The pattern does not count as a "Vibrate" call, but its time is added to the total: 20 + 10
    // + 30 = 60.
    EXPECT_EQ(Vibrations(), 1u);
    EXPECT_EQ(VibrationPlugin::VibratedMilliseconds(), 60);
    // The pattern crosses as one long[] argument.
    EXPECT_EQ(JavaBridge::Calls().back().args, (platform::java::JavaArgs{std::vector<std::int64_t>{10, 30}}));
    Vibration::SetEnabled(false, true);
    Vibration::Vibrate(20);
    EXPECT_EQ(Vibrations(), 1u);
    // The default of 1 in the read means that a 0 can come only from a stored value.
    EXPECT_EQ(engine::Prefs::GetInt("vibroEnabled", 1), 0);
}

TEST_F(VibrationTest, AStoredOffSettingMakesNoPluginCall) {
    SetPlatform(engine::RuntimePlatform::Android);
    engine::Prefs::SetInt("vibroEnabled", 0);
    EXPECT_FALSE(Vibration::IsEnabled());
    Vibration::Vibrate(20);
    EXPECT_EQ(Vibrations(), 0u);
}

TEST_F(VibrationTest, AFailingPluginIsReportedOnceAndLeftAlone) {
    SetPlatform(engine::RuntimePlatform::Android);
    VibrationPlugin::SetFailing(true);
    Vibration::Vibrate(20);
    Vibration::Vibrate(20);
    // The first request reaches the plugin and fails; the second is dropped before the bridge,
    // which leaves one call and one log line.
    EXPECT_EQ(Vibrations(), 1u);
    EXPECT_EQ(CountLog("Vibration: com.zuvplugins.nativevibration.Vibration class not found!"), 1);
    EXPECT_FALSE(Vibration::IsEnabled());
    // The failure turns vibration off for now without storing a 0 as the player's choice.
    EXPECT_EQ(engine::Prefs::GetInt("vibroEnabled", 1), 1);
}

TEST_F(VibrationTest, AClickPlaysTheClickSoundThroughAPauseAndVibratesOnAndroid) {
    AddTone("Button - Click", 0.1);
    SetPlatform(engine::RuntimePlatform::Android);
    ZUV::Audio::AudioControllerBase::Pause(true);
    ZUV::Audio::ButtonClickSound::Play();
    EXPECT_TRUE(ZUV::AudioController::IsSoundPlaying("Button - Click", ZUV::StreamGroup::FX));
    EXPECT_EQ(Vibrations(), 1u);
    EXPECT_EQ(JavaBridge::Calls().back().args, platform::java::JavaArgs{std::int64_t{20}});
}

TEST_F(VibrationTest, ToggleOnMeansSwitchedOff) {
    auto* sounds = MakeToggle(ZUV::Audio::Toggles::Sounds);
    sounds->SetToggle(true);
    // "On" is the silent position of the switch, so the main volume is stored as 0; with nothing
    // stored the read would give 1.
    EXPECT_EQ(engine::Prefs::GetFloat("ZUVMainVolume", 1), 0.0f);
    auto* music = MakeToggle(ZUV::Audio::Toggles::Music);
    music->SetToggle(true);
    EXPECT_TRUE(ZUV::AudioController::GetGroup(ZUV::StreamGroup::MUSIC)->IsMuted());
    EXPECT_FALSE(engine::Prefs::HasKey("zuvgroupmutedMUSIC"));  // for this run only
    auto* vibro = MakeToggle(ZUV::Audio::Toggles::Vibro);
    EXPECT_FALSE(vibro->gameObject().activeSelf());  // not on Android
}

}  // namespace
}  // namespace zuv::test
