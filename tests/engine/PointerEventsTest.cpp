/*
 * Presses and lifts pointers over a small screen layout and checks which widgets hear a down, an
 * up or a click. Some tests go through UiRaycaster, which finds the target from a pixel, while
 * others hand the target straight to Input. Either way the messages arrive only with the next
 * Step, so each check follows a frame. Recorder components append what they hear to one shared
 * list, which the fixture empties before each test.
 */
#include <string>
#include <vector>

#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRaycaster.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Input;
using engine::PointerEventData;
using engine::SceneObject;
using ::testing::ElementsAre;

// Shared by all recorders and compared in order. Tests clear it between phases to look at one
// gesture at a time.
std::vector<std::string> pointerHeard;

// Writes what it hears as "NAME down|up|click POINTER".
struct PointerRecorder : engine::Component,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler {
    void Note(const char* what, const PointerEventData& event) {
        // Uses the name of the object that holds the recorder, which shows who received the event
        // even when the pointer was over something else.
        pointerHeard.push_back(gameObject().name() + " " + what + " " + std::to_string(event.pointerId));
    }
    void OnPointerDown(const PointerEventData& event) override { Note("down", event); }
    void OnPointerUp(const PointerEventData& event) override { Note("up", event); }
    void OnPointerClick(const PointerEventData& event) override { Note("click", event); }
};

// A 540×960 screen: Gas (pixels 390..490 across, 100..300 up) and Left (50..150, 100..200)
// (the gas with a label that lets rays through); Covered (220..320, 670..770) below a higher
// canvas's Blocker over the upper half.
class PointerEvents : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pointerHeard.clear();
        engine::Screen::SetResolution(540, 960);
        SceneObject* hud = Canvas("Hud", 0);
        // Positions count from the parent's centre, here pixel (270, 480): 270 + 170 = 440 and 480
        // - 280 = 200 give the centre of Gas, and half its size on each side gives 390..490 by
        // 100..300.
        gas = Widget("Gas", hud, {170, -280}, {100, 200});
        left = Widget("Left", hud, {-170, -330}, {100, 100});
        // Covers Gas exactly, so a press on Gas reaches it only if the ray passes the label.
        Widget("Label", gas, {0, 0}, {100, 200})->GetComponent<engine::Image>()->raycastTarget = false;
        covered = Widget("Covered", hud, {0, 240}, {100, 100});
        // Centred at (270, 720), it spans the full width from y = 480 to 960. The order 10 puts
        // its canvas above the Hud's 0.
        Widget("Blocker", Canvas("Overlay", 10), {0, 240}, {540, 480});
        Step();
    }
    static SceneObject* Canvas(const char* name, int order) {
        SceneObject* object = SceneObject::CreateUI(name);
        object->AddComponent<engine::Canvas>()->sortingOrder = order;
        return object;
    }
    static SceneObject* Widget(const char* name, SceneObject* parent, glm::vec2 position, glm::vec2 size) {
        SceneObject* object = SceneObject::CreateUI(name, &parent->transform());
        object->rect()->anchoredPosition = position;
        object->rect()->sizeDelta = size;
        object->AddComponent<engine::Image>();
        return object;
    }

    SceneObject* gas = nullptr;
    SceneObject* left = nullptr;
    SceneObject* covered = nullptr;
};

TEST_F(PointerEvents, DownAndUpGoToTheWidgetUnderThePointerAndAClickNeedsBothOnIt) {
    gas->AddComponent<PointerRecorder>();
    // The hit object is answered at once, although the handler is not told until the frame runs.
    EXPECT_EQ(engine::UiRaycaster::PointerDown({440, 200}, 0), gas);
    EXPECT_TRUE(pointerHeard.empty()) << "pointers take effect in the next frame";
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down 0"));
    // One pixel away from the press but still on Gas, so it counts as a click.
    engine::UiRaycaster::PointerUp({441, 201}, 0);
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down 0", "Gas up 0", "Gas click 0"));

    pointerHeard.clear();
    // Four pointer events are queued before a single frame, which must handle them in the order
    // they were given.
    engine::UiRaycaster::PointerDown({440, 200}, 0);
    engine::UiRaycaster::PointerUp({20, 20}, 0);  // slid off before lifting: the up still comes, no click
    engine::UiRaycaster::PointerDown({20, 20}, 0);
    engine::UiRaycaster::PointerUp({440, 200}, 0);  // down beside it, up on it: nothing
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down 0", "Gas up 0"));
}

TEST_F(PointerEvents, APointerReachesOnlyWhatTheHitTestFinds) {
    struct Case {
        glm::vec2 pixel;
        const char* hit;    // empty: nothing catches the ray
        // Has the same name as the shared list: c.pointerHeard is the expected line, while the
        // bare name below is what was recorded.
        const char* pointerHeard;  // empty: no handler hears it
    };
    const Case cases[] = {
        {{440, 290}, "Gas", "Gas down 0"},  // through the label that lets rays through
        {{270, 720}, "Blocker", ""},        // the higher canvas's blocker covers the widget below it
        {{300, 200}, "", ""},               // beside every widget
    };
    gas->AddComponent<PointerRecorder>();
    // If the press leaked through the blocker, this recorder would write "Covered down 0".
    covered->AddComponent<PointerRecorder>();
    for (const Case& c : cases) {
        pointerHeard.clear();
        const SceneObject* hit = engine::UiRaycaster::PointerDown(c.pixel, 0);
        EXPECT_EQ(hit ? hit->name() : "", c.hit);
        Step();
        EXPECT_EQ(pointerHeard.empty() ? "" : pointerHeard.front(), c.pointerHeard) << "at " << c.pixel.x << ", " << c.pixel.y;
        // Lifts the pointer so that no press is carried into the next case. The up and click this
        // may record are cleared at the top of the loop.
        engine::UiRaycaster::PointerUp(c.pixel, 0);
        Step();
    }
}

TEST_F(PointerEvents, TheUpReachesThePressedObjectAndPointersAreHeldApart) {
    gas->AddComponent<PointerRecorder>();
    left->AddComponent<PointerRecorder>();
    // The target is given directly, so no hit test runs and the pixel does not choose the
    // receiver.
    Input::PointerDown(gas, {440, 200}, 0);
    Input::PointerDown(left, {100, 150}, 1);
    Step();
    Input::PointerUp(left, {100, 150}, 0);  // pointer 0 lifts over Left: Gas hears it, nobody clicks
    Step();
    // Lifting over nothing still sends the up to Left, which pointer 1 pressed, but gives no
    // click.
    Input::PointerUp(nullptr, {0, 0}, 1);
    Input::PointerUp(nullptr, {0, 0}, 1);  // a pointer that is up comes up without a word
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down 0", "Left down 1", "Gas up 0", "Left up 1"));
}

TEST_F(PointerEvents, EdgeCasesLeaveNothingPressed) {
    gas->AddComponent<PointerRecorder>();
    SceneObject* label = &gas->transform().GetChild(0)->gameObject();

    Input::PointerDown(label, {}, 0);  // a child without handlers presses its parent
    // Left has no recorder here, so its own down goes unrecorded. The up is the one owed to Gas
    // from the first press, and it brings no click.
    Input::PointerDown(left, {}, 0);   // the same pointer down again: its lost up comes first
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down 0", "Gas up 0"));

    pointerHeard.clear();
    Input::set_clicksEnabled(false);
    // This down is dropped, not kept for later: after clicks are enabled again the list holds just
    // one "Gas down 1", from the second press.
    Input::PointerDown(gas, {}, 1);
    Step();
    EXPECT_TRUE(pointerHeard.empty()) << "downs wait for the event system";
    Input::set_clicksEnabled(true);
    Input::PointerDown(gas, {}, 1);
    Step();
    // Switched off while the pointer is held, so the release must still reach Gas but no longer
    // counts as a click.
    Input::set_clicksEnabled(false);
    Input::PointerUp(gas, {}, 1);
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down 1", "Gas up 1")) << "ups always come, clicks do not";

    pointerHeard.clear();
    Input::set_clicksEnabled(true);
    // Queues a full down, up and click under pointer id -1, which keeps it apart from pointer 2,
    // pressed in the same frame and still held after it.
    ASSERT_TRUE(Input::Click(gas));
    Input::PointerDown(gas, {}, 2);
    Step();
    Input::PointerUp(nullptr, {}, 2);
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down -1", "Gas up -1", "Gas click -1", "Gas down 2", "Gas up 2"))
        << "a click is a tap of its own, leaving held pointers held";

    pointerHeard.clear();
    Input::PointerDown(gas, {}, 3);
    Step();
    SceneObject::Destroy(gas);
    // Lets the destruction finish while pointer 3 is still down, so the following up finds its
    // pressed object gone.
    Step();
    Input::PointerUp(nullptr, {}, 3);
    Step();
    EXPECT_THAT(pointerHeard, ElementsAre("Gas down 3")) << "a destroyed object hears no up";
}

}  // namespace
