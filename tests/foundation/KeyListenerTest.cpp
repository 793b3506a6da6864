/*
 * Checks the watched-key list of KeyListener, the delivery of pressed keys to subscribers and the
 * switching on and off of its agent. Press injects a key and runs a frame, because keys are
 * noticed during a frame. The Recorder handler stores what arrives in the fixture, so tests
 * compare the recorded order with the keys they pressed.
 */
#include <vector>

#include "engine/KeyCode.hpp"
#include "foundation/lifecycle/KeyListener.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::KeyCode;
using ZUV::KeyListener;

class KeyListenerTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
    }
    void Press(KeyCode key) {
        PressKey(key);
        Step();
    }
    KeyListener::KeyHandler Recorder() {
        // Built from an object and a method, so a second Recorder() equals the first and can be
        // used to unsubscribe it.
        return {this, &KeyListenerTest::Record};
    }
    void Record(KeyCode key) { pressed.push_back(key); }
    // There may be no agent yet, so the pointer is tested before its state is read.
    static bool AgentEnabled() { return KeyListener::Instance() && KeyListener::Instance()->enabled(); }

    std::vector<KeyCode> pressed;
};

TEST_F(KeyListenerTest, EveryWatchedKeyReachesEverySubscriberOnce) {
    std::vector<KeyCode> other;
    KeyListener::AddKey(KeyCode::Escape, Recorder());
    KeyListener::add_OnKeyPressed([&other](KeyCode key) { other.push_back(key); });
    KeyListener::AddKey(KeyCode::Space);
    KeyListener::AddKey(KeyCode::Escape);
    // Adding Escape again neither duplicates it nor moves it from its place.
    EXPECT_THAT(KeyListener::keys_to_check(), ElementsAre(KeyCode::Escape, KeyCode::Space));

    Press(KeyCode::Escape);
    Press(KeyCode::Return);  // not watched
    Press(KeyCode::Space);
    // A frame without a key press must not deliver the last key again.
    Step();
    EXPECT_THAT(pressed, ElementsAre(KeyCode::Escape, KeyCode::Space));
    EXPECT_EQ(other, pressed);
}

TEST_F(KeyListenerTest, TheAgentRunsOnlyWhileItHasKeysAndSubscribers) {
    KeyListener::CheckAgent();
    EXPECT_FALSE(AgentEnabled());  // made with nobody subscribed

    // No key is added first: Escape is watched from the start, so one subscriber is enough to
    // enable the agent.
    KeyListener::add_OnKeyPressed(Recorder());
    EXPECT_TRUE(AgentEnabled());
    KeyListener::RemoveKey(KeyCode::Escape);
    EXPECT_FALSE(AgentEnabled());
    KeyListener::AddKey(KeyCode::Escape);
    EXPECT_TRUE(AgentEnabled());
    Press(KeyCode::Escape);

    KeyListener::remove_OnKeyPressed(Recorder());
    EXPECT_FALSE(AgentEnabled());
    Press(KeyCode::Escape);
    EXPECT_THAT(pressed, ElementsAre(KeyCode::Escape));
}

TEST_F(KeyListenerTest, AHandlerMayRemoveKeysDuringTheWalk) {
    KeyListener::AddKey(KeyCode::Space);
    KeyListener::AddKey(KeyCode::Return);
    KeyListener::add_OnKeyPressed([this](KeyCode key) {
        pressed.push_back(key);
        KeyListener::RemoveKey(KeyCode::Escape);
        KeyListener::RemoveKey(KeyCode::Space);
    });
    // All three keys go down in the same frame. The handler for Escape removes Escape and Space,
    // so Space is skipped although it was pressed, and Return must still be reached even though
    // the list shrank during the walk.
    PressKey(KeyCode::Escape);
    PressKey(KeyCode::Space);
    PressKey(KeyCode::Return);
    Step();
    EXPECT_THAT(pressed, ElementsAre(KeyCode::Escape, KeyCode::Return));
    EXPECT_THAT(KeyListener::keys_to_check(), ElementsAre(KeyCode::Return));
}

TEST_F(KeyListenerTest, TheBackKeyIsIgnoredDuringASceneChange) {
    KeyListener::AddKey(KeyCode::Escape, Recorder());
    ZUV::SceneManagement::SceneLoaderBase::SwitchToScene("First");
    // If the load were already over, the check below would say nothing about a scene change, so
    // the test stops here in that case.
    ASSERT_TRUE(ZUV::SceneManagement::SceneLoaderBase::IsLoadingLevel());
    Press(KeyCode::Escape);
    EXPECT_THAT(pressed, IsEmpty());
}

}  // namespace
