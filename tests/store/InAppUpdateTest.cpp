/*
 * Checks the update step that can hold up the first scene change until the update bridge has
 * answered. Each check runs as a coroutine over a programmed bridge, and it ends by an answer, a
 * full download, an exception, the time limit or disposal, so the game can go on. The bridge's
 * answer has to be programmed before the check starts, and a frame is stepped before the effect of
 * a report is looked at.
 */
#include <memory>
#include <string>

#include "engine/Application.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "platform/java/JavaBridge.hpp"
#include "platform/java/UpdatePlugin.hpp"
#include "scene_flow/LoadableObject.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "store/InAppUpdate.hpp"
#include "store/InAppUpdateLoadable.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using platform::java::JavaClass;
using platform::java::UpdatePlugin;
using ZUV::InAppUpdate;
using ZUV::InAppUpdateLoadable;
using ZUV::SceneManagement::SceneLoaderBase;

class InAppUpdateTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        SetPlatform(engine::RuntimePlatform::Android);
        Boot();
    }
    static void SetPlatform(engine::RuntimePlatform platform) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
    }
    // A check over the update bridge, started as the scene loader would start it.
    std::shared_ptr<InAppUpdateLoadable> StartCheck() {
        auto check = std::make_shared<InAppUpdateLoadable>(JavaClass(InAppUpdate::kBridgeClass));
        ZUV::CoroutineHandler::Start(check->GetEnumerator());
        return check;
    }
};

TEST_F(InAppUpdateTest, TheStartupHookMakesTheFirstSceneChangeWaitOnlyWhereTheBridgeIs) {
    // Takes away a check that booting may have added, so the one found below comes from this Init.
    SceneLoaderBase::RemoveLoadable(InAppUpdateLoadable::kIdentifier);
    InAppUpdate::Init();
    const auto check = SceneLoaderBase::FindLoadable<InAppUpdateLoadable>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->identifier(), "Update application version");
    EXPECT_FALSE(check->isDone());
    EXPECT_EQ(check->GetProgressBytesString(), "...");

    SceneLoaderBase::RemoveLoadable(InAppUpdateLoadable::kIdentifier);
    SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    InAppUpdate::Init();
    EXPECT_EQ(SceneLoaderBase::FindLoadable<InAppUpdateLoadable>(), nullptr);
}

TEST_F(InAppUpdateTest, NoUpdateOrAWholeDownloadEndsTheCheckInItsFirstFrame) {
    struct Case {
        UpdatePlugin::Answer answer;
        float progress;
        std::string bytes;
    };
    // Skip leaves the progress at 0 and the text at dots, though the check counts as done; Install
    // has 2048 of 2048 bytes, a progress of 1.
    for (const Case& c : {Case{UpdatePlugin::Answer::Skip, 0, "..."},
                          Case{UpdatePlugin::Answer::Install, 1, ZUV::SceneManagement::LoadableObject::BytesToString(2048, 2048)}}) {
        UpdatePlugin::Program(c.answer, 2048);
        const auto check = StartCheck();
        EXPECT_EQ(FramesUntil([&] { return check->isDone(); }, 3), 1);
        EXPECT_FLOAT_EQ(check->progress(), c.progress);
        EXPECT_EQ(check->GetProgressBytesString(), c.bytes);
    }
    // One call for each of the two turns: a check asks the bridge once.
    EXPECT_EQ(platform::java::JavaBridge::CountCalls(InAppUpdate::kBridgeClass, "check"), 2u);
    EXPECT_EQ(CountLog("Check app version"), 0);
}

TEST_F(InAppUpdateTest, ADownloadShowsItsProgressAndAStalledOneEndsAtTheTimeLimit) {
    UpdatePlugin::Program(UpdatePlugin::Answer::Download, 5000);
    const auto check = StartCheck();
    Step(2);
    EXPECT_EQ(check->totalBytes, 5000);
    // 2500 of the 5000 bytes give a progress of 0.5.
    UpdatePlugin::ReportProgress(2500);
    Step();
    EXPECT_FLOAT_EQ(check->progress(), 0.5f);
    EXPECT_EQ(check->GetProgressBytesString(), ZUV::SceneManagement::LoadableObject::BytesToString(2500, 5000));
    // Stops one second short of the limit, where the check must still be waiting; the rest is
    // stepped frame by frame, so the end is caught within 90 frames.
    Advance(InAppUpdateLoadable::kDefaultTimeLimit - 1);
    EXPECT_FALSE(check->isDone());
    EXPECT_GT(FramesUntil([&] { return check->isDone(); }, 90), 0);
    EXPECT_EQ(CountLog("Check app version: no answer within 10 s, the game goes on"), 1);

    // What the bridge says after the end changes nothing.
    UpdatePlugin::ReportProgress(5000);
    Step();
    EXPECT_FLOAT_EQ(check->progress(), 0.5f);
}

TEST_F(InAppUpdateTest, ABridgeThatThrowsIsSaidAndEndsTheCheck) {
    // Replaces the bridge class with one that throws. The check has to catch this and end within
    // one frame, or a scene change would wait on it.
    platform::java::JavaBridge::DefineClass(
        InAppUpdate::kBridgeClass,
        {.callStatic = [](const std::string&, const platform::java::JavaArgs&) -> platform::java::JavaValue {
            throw platform::java::JavaException("no Play services");
        },
         .getStatic = {},
         .construct = {}});
    const auto check = StartCheck();
    Step();
    EXPECT_TRUE(check->isDone());
    EXPECT_EQ(CountLog("Check app version"), 1);
    EXPECT_EQ(CountLog("no Play services"), 1);
}

TEST_F(InAppUpdateTest, ADisposedCheckIgnoresLaterAnswers) {
    UpdatePlugin::Program(UpdatePlugin::Answer::Download, 100);
    const auto check = StartCheck();
    Step(2);
    // The text is compared with its own earlier value, while the progress must stay 0: 50 of 100
    // bytes, if taken, would make it 0.5.
    const std::string before = check->GetProgressBytesString();
    check->Dispose();
    EXPECT_TRUE(check->isDone());
    UpdatePlugin::ReportProgress(50);
    Step(2);
    EXPECT_EQ(check->GetProgressBytesString(), before);
    EXPECT_FLOAT_EQ(check->progress(), 0);
}

}  // namespace
