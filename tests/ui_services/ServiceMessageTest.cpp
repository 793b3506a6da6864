/*
 * Checks the one message box that services share. Showing a message makes the box on first use and
 * reuses it later, and drops a hide that was still scheduled; a duration or a delayed hide counts
 * game time. Without its template the service hands out an empty message, whose calls do nothing,
 * so that callers can chain them all the same.
 */
#include <string>

#include <glm/vec2.hpp>

#include "engine/Resources.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/UiRect.hpp"
#include "foundation/settings/ServiceContainer.hpp"
#include "tests/support/FrameworkFixture.hpp"
#include "ui_services/ServiceMessage.hpp"

namespace {

using engine::TextAnchor;
using ZUV::ServiceMessage;

class ServiceMessageTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        Boot();
        Step();
    }
    static bool shown() { return ServiceMessage::Instance()->gameObject().activeSelf(); }
};

TEST_F(ServiceMessageTest, ShowsTextAsLastServiceUiAndReusesOneObject) {
    engine::SceneObject::CreateUI("Earlier", &ZUV::ServiceContainer::canvas());
    ServiceMessage& message = ServiceMessage::Show("Loading 12 KB");
    ASSERT_FALSE(message.isEmpty());
    EXPECT_EQ(message.message->text, "Loading 12 KB");
    EXPECT_EQ(ZUV::ServiceContainer::canvas().gameObject().children().back().get(), &message.gameObject());

    message.HideMessage();
    EXPECT_FALSE(shown());
    EXPECT_EQ(&ServiceMessage::Show("again"), &message);
    EXPECT_TRUE(shown());
    EXPECT_EQ(message.message->text, "again");
}

TEST_F(ServiceMessageTest, DurationAndDelayedHideCountGameTime) {
    engine::Time::set_timeScale(0.5f);
    ServiceMessage::Show("short", 1);
    // At half speed one game second takes two real ones: 1.9 seconds come to 0.95 and the box
    // stays, 2.1 come to 1.05 and it goes.
    Advance(1.9);
    EXPECT_TRUE(shown());
    Advance(0.2);
    EXPECT_FALSE(shown());

    ServiceMessage::Show("shown");
    ServiceMessage::Hide(0.5f);
    // Half a game second is one real second, so 0.9 falls short and 1.1 is past it.
    Advance(0.9);
    EXPECT_TRUE(shown());
    Advance(0.2);
    EXPECT_FALSE(shown());
}

TEST_F(ServiceMessageTest, ANewShowCancelsTheScheduledHide) {
    ServiceMessage::Show("first", 0.5f);
    ServiceMessage::Show("second");
    // Twice the first message's 0.5 seconds, so its hide would have come if it were still
    // scheduled.
    Advance(1);
    EXPECT_TRUE(shown());

    ServiceMessage::Show("third");
    ServiceMessage::Hide(0.5f);
    ServiceMessage::Show("fourth");
    Advance(1);
    EXPECT_TRUE(shown());
    ServiceMessage::Hide();
    EXPECT_FALSE(shown());
}

TEST_F(ServiceMessageTest, HideWithoutAMessageDoesNothing) {
    ServiceMessage::Hide();
    ServiceMessage::Hide(1);
    Step();
    // Hiding must not make the object that it wants to hide, nor look for its template.
    EXPECT_EQ(ServiceMessage::Instance(), nullptr);
    EXPECT_EQ(CountLog("Prefab not found"), 0);
}

TEST_F(ServiceMessageTest, NinePositionsSetPivotAndAnchors) {
    ServiceMessage& message = ServiceMessage::Show("placed");
    const engine::UiRect& box = *message.gameObject().rect();
    struct Case {
        TextAnchor anchor;
        glm::vec2 point;
    };
    // x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
    for (const Case c : {Case{TextAnchor::UpperLeft, {0, 1}}, Case{TextAnchor::UpperCenter, {0.5f, 1}},
                         Case{TextAnchor::UpperRight, {1, 1}}, Case{TextAnchor::MiddleLeft, {0, 0.5f}},
                         Case{TextAnchor::MiddleCenter, {0.5f, 0.5f}}, Case{TextAnchor::MiddleRight, {1, 0.5f}},
                         Case{TextAnchor::LowerLeft, {0, 0}}, Case{TextAnchor::LowerCenter, {0.5f, 0}},
                         Case{TextAnchor::LowerRight, {1, 0}}}) {
        SCOPED_TRACE(engine::EnumToString(c.anchor));
        message.SetPosition(c.anchor);
        // With both anchors on one point the box does not stretch with its parent, and the equal
        // pivot lays it against that corner, edge or centre.
        EXPECT_EQ(box.pivot, c.point);
        EXPECT_EQ(box.anchorMin, c.point);
        EXPECT_EQ(box.anchorMax, c.point);
    }
}

TEST_F(ServiceMessageTest, ChainedPlacementAsTheSceneLoaderUsesIt) {
    ServiceMessage& message =
        ServiceMessage::Show("3 MB").SetPosition(TextAnchor::LowerCenter).SetAlligment(TextAnchor::UpperRight);
    EXPECT_EQ(message.gameObject().rect()->pivot, glm::vec2(0.5f, 0));
    EXPECT_EQ(message.message->alignment, TextAnchor::UpperRight);
    message.SetMessage("4 MB");
    EXPECT_EQ(message.message->text, "4 MB");
}

TEST_F(ServiceMessageTest, WithoutTheTemplateTheMessageIsEmptyAndHarmless) {
    engine::Resources::SetRoot(dataDir());
    ServiceMessage& message = ServiceMessage::Show("nothing", 0.1f);
    ASSERT_TRUE(message.isEmpty());
    // The empty message sits on the service container, so hiding it must not switch that object
    // off; this is checked below.
    EXPECT_EQ(&message.gameObject(), ZUV::ServiceContainer::container());
    EXPECT_EQ(message.message.get(), nullptr);
    message.SetPosition(TextAnchor::UpperLeft).SetAlligment(TextAnchor::UpperLeft).SetMessage("x");
    message.HideMessage();
    ServiceMessage::Hide();
    Advance(0.5);
    EXPECT_TRUE(ZUV::ServiceContainer::container()->activeSelf());
    EXPECT_EQ(&ServiceMessage::Show("still nothing"), &message);
    // Two shows leave one entry: the failure is not logged again.
    EXPECT_EQ(CountLog("Prefab not found to path ServiceMessage"), 1);
}

}  // namespace
