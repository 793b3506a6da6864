/*
 * Tests the per-channel debug log: which channels are on, how switches override the defaults, and
 * what is written in either state. A channel without a switch follows the settings, the build kind
 * or a fixed default. Plain messages depend on that state, while warnings, errors and exceptions
 * do not. Switches and settings are shared by the whole process, so the fixture puts both back
 * around each test.
 */
#include <stdexcept>
#include <string>

#include "engine/Application.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::ZUVSettings;
using ZUV::Utility::ZUVDebug;
using ZUV::Utility::ZUVDebugExtensions;

// The expected counts of 7 in the warnings test come from the length of this list, so both have to
// change together.
constexpr ZUVDebug kChannels[] = {ZUVDebug::Game,         ZUVDebug::ADS,         ZUVDebug::Audio,
                                  ZUVDebug::Analytics,    ZUVDebug::AssetBundles, ZUVDebug::SceneLoader,
                                  ZUVDebug::Localization};

// Passed as the sender of a message, so that its type name can be looked for in the log.
struct Probe {};

// Channel switches and settings are class-level; every test starts from the defaults.
class ZUVDebugTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // settings() hands out the live record by reference and the tests write into it, so a copy
        // is kept for TearDown to put back.
        saved_ = ZUVSettings::settings();
        // Passing false does not force the channels off. It removes the switches, so the defaults
        // apply again.
        ZUVDebugExtensions::SetAll(false);
    }
    void TearDown() override {
        ZUVDebugExtensions::SetAll(false);
        ZUVSettings::settings() = saved_;
        FrameworkFixture::TearDown();
    }
    static void SetDebugBuild(bool debug) {
        // Configure takes a whole record, so the current one is copied and only the build flag
        // changes.
        engine::ApplicationInfo info = engine::Application::Info();
        info.isDebugBuild = debug;
        engine::Application::Configure(info);
    }
    int CountOf(engine::LogType type) const {
        int count = 0;
        for (const auto& entry : log()) count += entry.type == type;
        return count;
    }

    ZUV::ZUVSettingsData saved_;
};

// The numbers are pinned as well as the names, so inserting or reordering channels shows up here.
// The tag is built from the channel's enum name.
TEST_F(ZUVDebugTest, ChannelNumbersAndTags) {
    EXPECT_EQ(static_cast<int>(ZUVDebug::AssetBundles), 4);
    EXPECT_EQ(static_cast<int>(ZUVDebug::SceneLoader), 6);
    EXPECT_EQ(static_cast<int>(ZUVDebug::Localization), 7);
    EXPECT_EQ(ZUVDebugExtensions::GetTag(ZUVDebug::Audio), "ZUV Audio ► ");
    EXPECT_EQ(ZUVDebugExtensions::GetTag(ZUVDebug::ADS), "ZUV ADS ► ");
    EXPECT_EQ(ZUVDebugExtensions::GetTag(ZUVDebug::SceneLoader), "ZUV SceneLoader ► ");
}

TEST_F(ZUVDebugTest, DefaultsFollowSettingsAndBuildKind) {
    for (bool debug : {false, true}) {
        SetDebugBuild(debug);
        // Set opposite to the build kind, so the audio check can only pass if that channel follows
        // its own setting. Analytics stays off in both rounds.
        ZUVSettings::settings().audio_controller_debug = !debug;
        ZUVSettings::settings().scene_loader_debug = debug;
        for (ZUVDebug channel : {ZUVDebug::Game, ZUVDebug::ADS, ZUVDebug::AssetBundles, ZUVDebug::Localization})
            EXPECT_EQ(ZUVDebugExtensions::IsEnabled(channel), debug) << engine::EnumToString(channel);
        EXPECT_EQ(ZUVDebugExtensions::IsEnabled(ZUVDebug::Audio), !debug);
        EXPECT_EQ(ZUVDebugExtensions::IsEnabled(ZUVDebug::SceneLoader), debug);
        EXPECT_FALSE(ZUVDebugExtensions::IsEnabled(ZUVDebug::Analytics));
    }
}

TEST_F(ZUVDebugTest, SwitchesOverrideDefaultsUntilResetToDefault) {
    SetDebugBuild(true);
    ZUVDebugExtensions::SetEnabled(ZUVDebug::Game, false);
    ZUVDebugExtensions::SetEnabled(ZUVDebug::Analytics, true);
    EXPECT_FALSE(ZUVDebugExtensions::IsEnabled(ZUVDebug::Game));
    EXPECT_TRUE(ZUVDebugExtensions::IsEnabled(ZUVDebug::Analytics));
    EXPECT_TRUE(ZUVDebugExtensions::IsEnabled(ZUVDebug::ADS));  // other channels untouched

    ZUVDebugExtensions::SetAll(true);
    for (ZUVDebug channel : kChannels) EXPECT_TRUE(ZUVDebugExtensions::IsEnabled(channel));
    ZUVDebugExtensions::SetAll(false);
    // Game was switched off by hand at the start, yet it is on now: SetAll(false) dropped that
    // switch, and the debug build's default decides again.
    EXPECT_TRUE(ZUVDebugExtensions::IsEnabled(ZUVDebug::Game));
    EXPECT_FALSE(ZUVDebugExtensions::IsEnabled(ZUVDebug::Analytics));
}

TEST_F(ZUVDebugTest, PlainMessagesOnlyWhileTheChannelIsOn) {
    ZUVDebugExtensions::SetEnabled(ZUVDebug::Audio, false);
    ZUVDebugExtensions::Log(ZUVDebug::Audio, "hidden");
    // The overload with a sender has to respect the switch as well.
    ZUVDebugExtensions::Log(ZUVDebug::Audio, Probe{}, "hidden too");
    EXPECT_TRUE(log().empty());

    ZUVDebugExtensions::SetEnabled(ZUVDebug::Audio, true);
    ZUVDebugExtensions::Log(ZUVDebug::Audio, "shown");
    ZUVDebugExtensions::Log(ZUVDebug::Audio, Probe{}, " started");
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[0].type, engine::LogType::Log);
    EXPECT_EQ(log()[0].message, "ZUV Audio ► shown");
    // The sender appears as its bare type name without a namespace. No space is added after it,
    // which is why the message brings its own.
    EXPECT_EQ(log()[1].message, "ZUV Audio ► Probe started");
}

// Each channel is switched off first, so these entries can only appear if the three calls ignore
// the switch.
TEST_F(ZUVDebugTest, WarningsErrorsAndExceptionsAreWrittenEvenWhenTheChannelIsOff) {
    for (ZUVDebug channel : kChannels) {
        ZUVDebugExtensions::SetEnabled(channel, false);
        ZUVDebugExtensions::Warning(channel, "careful");
        ZUVDebugExtensions::Error(channel, "broken");
        ZUVDebugExtensions::Exception(channel, "failed", std::runtime_error("boom"));
    }
    EXPECT_EQ(CountOf(engine::LogType::Warning), 7);
    EXPECT_EQ(CountOf(engine::LogType::Error), 7);
    EXPECT_EQ(CountOf(engine::LogType::Exception), 7);
    EXPECT_EQ(CountLog("ZUV Localization ► careful"), 1);
    EXPECT_EQ(CountLog("ZUV Game ► broken"), 1);
    EXPECT_EQ(CountLog("ZUV ADS ► failed"), 1);
    // The exception's own text is logged along with the tagged message, once per channel.
    EXPECT_EQ(CountLog("boom"), 7);
}

}  // namespace
