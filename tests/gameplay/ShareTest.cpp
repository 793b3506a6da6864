#include <string>

#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "gameplay/world/Share.hpp"
#include "platform/java/AndroidSystem.hpp"
#include "platform/java/JavaBridge.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using platform::java::AndroidSystem;
using platform::java::JavaBridge;

class ShareMenu : public zuv::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        share = engine::SceneObject::Create("Share")->AddComponent<Gameplay::Share>();
    }
    // Copies the current info and changes the platform alone, leaving the other settings of the
    // fixture in place. The tests that share call it before ShareTo.
    static void OnPlatform(engine::RuntimePlatform platform) {
        engine::ApplicationInfo app = engine::Application::Info();
        app.platform = platform;
        engine::Application::Configure(app);
    }
    Gameplay::Share* share = nullptr;
};

TEST_F(ShareMenu, OnAPhoneTheShareSheetGetsTheStorePageAtTheEndOfTheFrame) {
    OnPlatform(engine::RuntimePlatform::Android);
    share->ShareTo();
    EXPECT_TRUE(share->isProcessing);
    // Nothing may be sent yet: the intent belongs to the end of the frame, which comes only with
    // Step.
    EXPECT_TRUE(AndroidSystem::StartedIntents().empty());
    Step();
    EXPECT_FALSE(share->isProcessing);
    // Stops the test when no intent was sent, since the next line indexes the first one.
    ASSERT_EQ(AndroidSystem::StartedIntents().size(), 1u);
    const auto& intent = AndroidSystem::StartedIntents()[0];
    EXPECT_EQ(intent.action, "android.intent.action.SEND");
    EXPECT_EQ(intent.type, "text/plain");
    EXPECT_EQ(intent.extras.at("android.intent.extra.TEXT"),
              "https://play.google.com/store/apps/details?id=com.tovaro.gridrun2");
    EXPECT_EQ(intent.extras.at("android.intent.extra.SUBJECT"), "Dunevale 2 3D");
}

TEST_F(ShareMenu, TheSharedTextsAreAuthoredValues) {
    OnPlatform(engine::RuntimePlatform::Android);
    // Set after the component was created, so the test also shows that the id and subject are
    // taken when sharing and not copied at creation.
    share->gameStoreId = "com.example.other";
    share->shareSubject = "Other Game";
    share->ShareTo();
    Step();
    ASSERT_EQ(AndroidSystem::StartedIntents().size(), 1u);
    const auto& extras = AndroidSystem::StartedIntents()[0].extras;
    EXPECT_EQ(extras.at("android.intent.extra.TEXT"),
              "https://play.google.com/store/apps/details?id=com.example.other");
    EXPECT_EQ(extras.at("android.intent.extra.SUBJECT"), "Other Game");
}

TEST_F(ShareMenu, OffThePhoneNoJavaCallIsMade) {
    OnPlatform(engine::RuntimePlatform::LinuxPlayer);
    share->ShareTo();
    Step();
    EXPECT_FALSE(share->isProcessing);
    // Stricter than looking for intents: no recorded Java call of any kind is allowed, and the
    // share still ends without a log line.
    EXPECT_TRUE(JavaBridge::Calls().empty());
    EXPECT_EQ(CountLog("Share"), 0);
}

TEST_F(ShareMenu, AJavaFailureIsLoggedAndTheShareEnds) {
    OnPlatform(engine::RuntimePlatform::Android);
    // With the class gone, the Java lookup fails in the middle of the share. The processing flag
    // must be cleared on this path too, or the share would never count as ended.
    JavaBridge::RemoveClass(Gameplay::Share::kPlayerClass);
    share->ShareTo();
    Step();
    EXPECT_FALSE(share->isProcessing);
    EXPECT_TRUE(AndroidSystem::StartedIntents().empty());
    EXPECT_EQ(CountLog("class not found: com.zuv.engine.GamePlayer"), 1);
}

TEST_F(ShareMenu, TheLinksOpenTheSiteAndTheStorePages) {
    share->Moregame();
    share->dunevale();
    share->metrodash();
    share->RateUS();
    // ElementsAre checks number and order, so each method must open exactly one page. The method
    // names differ from the package ids they open, which makes this list the reference.
    EXPECT_THAT(
        engine::Application::openedURLs(),
        ::testing::ElementsAre("https://www.tovaro.games", "market://details?id=com.tovaro.tarmacway",
                               "market://details?id=com.tovaro.gridrun", "market://details?id=com.tovaro.gridrun2"));
}

}  // namespace
