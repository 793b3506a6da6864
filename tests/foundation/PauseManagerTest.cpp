/*
 * Checks how game code and the operating system share one pause state, and how that state drives
 * the time scale, the pause event and the log. The fixture subscribes before a test boots the
 * framework, so the recorded events cover everything from start-up on. Tests then pause through
 * the manager or send the engine's pause message, and step frames where the guard that holds time
 * at zero needs them to act.
 */
#include <vector>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/lifecycle/PauseManager.hpp"
#include "foundation/settings/AwakeStatic.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::Time;
using ZUV::PauseManager;

// Boot runs the start-up hooks, among them PauseManager.StaticAwake.
class PauseManagerTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::SceneLoader, true);
        // The handler captures this fixture and appends each change, so a repeated or ignored
        // request shows up as a missing entry.
        PauseManager::add_OnPause([this](bool paused) { events.push_back(paused); });
    }
    static void SystemPause(bool paused) { engine::World::Get().SendApplicationPause(paused); }

    std::vector<bool> events;
};

TEST_F(PauseManagerTest, PausingTwiceLogsAndRaisesOnce) {
    Boot();
    PauseManager::SetPause(true);
    PauseManager::SetPause(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_THAT(events, ElementsAre(true));
    EXPECT_EQ(CountLog("ZUV SceneLoader ► App pause locked"), 1);
}

TEST_F(PauseManagerTest, TogglingTwiceReturnsToRunning) {
    Boot();
    PauseManager::TogglePause();
    Step(3);
    PauseManager::TogglePause();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_THAT(events, ElementsAre(true, false));
    EXPECT_EQ(CountLog("App pause locked"), 1);
    EXPECT_EQ(CountLog("App pause unlocked"), 1);
}

TEST_F(PauseManagerTest, TheSystemsPauseIsFollowedWhileTheGameRuns) {
    Boot();
    SystemPause(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(Time::timeScale(), 0);
    SystemPause(false);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_THAT(events, ElementsAre(true, false));
    // One line for the pause and one for the resume.
    EXPECT_EQ(CountLog("by the engine's event"), 2);
}

TEST_F(PauseManagerTest, AGamePauseLocksOutTheSystemsPauseAndResume) {
    Boot();
    PauseManager::SetPause(true);
    // The game already holds the pause, so neither system message raises an event, and the
    // system's resume must not release it. Once the game resumes, the system is followed again,
    // which gives the third event.
    SystemPause(true);
    SystemPause(false);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(Time::timeScale(), 0);

    PauseManager::SetPause(false);
    SystemPause(true);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_THAT(events, ElementsAre(true, false, true));
}

TEST_F(PauseManagerTest, ASystemPauseDuringAFullscreenAdvertChangesNothing) {
    Boot();
    // The advert flag is set before the system pause arrives; the same message takes effect once
    // the flag is cleared.
    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(true);
    SystemPause(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_THAT(events, IsEmpty());

    ZUV::ADS::AdsInterop::set_isFullscreenAdVisible(false);
    SystemPause(true);
    EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(PauseManagerTest, NothingRestartsTimeDuringAPauseAndTheGuardEndsAfterIt) {
    Boot();
    PauseManager::SetPause(true);
    Time::set_timeScale(1);  // another part of the game restarts time
    // Time is put back to zero while frames run, not by the setter itself, so the steps are needed
    // before the check.
    Step(2);
    EXPECT_EQ(Time::timeScale(), 0);

    PauseManager::SetPause(false);
    // These steps let the guard finish. A later scale of 0.5 must then survive, which shows that
    // it no longer writes to time.
    Step(2);
    Time::set_timeScale(0.5f);
    Step(5);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

// A pause that follows a resume before the guard has seen a physics step is still guarded.
TEST_F(PauseManagerTest, APauseRightAfterAResumeIsGuardedToo) {
    Boot();
    PauseManager::SetPause(true);
    Step();
    PauseManager::SetPause(false);
    // No step lies between resume and pause, so the guard of the first pause may still be running.
    // The second half pauses again after three steps, when a guard has to start afresh.
    PauseManager::SetPause(true);
    Time::set_timeScale(1);
    Step(3);
    EXPECT_EQ(Time::timeScale(), 0);

    PauseManager::SetPause(false);
    Step(3);
    PauseManager::SetPause(true);
    Time::set_timeScale(1);
    Step(3);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(PauseManagerTest, WithStaticStartUpOffTheSystemsPauseIsNotFollowed) {
    ZUV::ZUVSettings::settings();
    // Must come before Boot, because the start-up hooks run there and one of them makes the
    // manager follow the system.
    ZUV::AwakeStatic::set_enabled(false);
    Boot();
    SystemPause(true);
    EXPECT_FALSE(PauseManager::IsPaused());
}

}  // namespace
