/*
 * Feeds pad events to Gamepad and reads what becomes of them through Input, DrivingKeys,
 * KeyBindings and MenuFocus. Button and axis values are reported first and read after a Step, so
 * the tests go report, step, read. One fixture plugs in a single pad; a second builds on it with a
 * small menu on a canvas and follows the focus as the pad moves it.
 */
#include <vector>

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/DrivingKeys.hpp"
#include "engine/Gamepad.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/KeyBindings.hpp"
#include "engine/MenuFocus.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Gamepad;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::KeyAction;
using engine::KeyBindings;
using engine::KeyCode;

class GamepadTest : public zuv::test::EngineFixture {
protected:
    // The id need not start at zero; the test with two pads uses 8 for the other one.
    static constexpr int kPad = 7;
    void SetUp() override {
        EngineFixture::SetUp();
        Gamepad::Connected(kPad);
    }
    void Button(GamepadButton button, bool down, int pad = kPad) { Gamepad::SetButton(pad, button, down); }
    // A button pressed and let go between two frames.
    void Tap(GamepadButton button) {
        // Both reports come before the frame runs, so the press has to outlast its own release for
        // that one frame.
        Button(button, true);
        Button(button, false);
        Step();
    }
};

TEST_F(GamepadTest, SticksTriggersAndButtonsDrive) {
    struct Case {
        GamepadAxis axis;
        float value;
        float steering, throttle;
    };
    const Case cases[] = {
        {GamepadAxis::LeftX, -0.6f, -0.6f, 0},
        {GamepadAxis::LeftX, 0.1f, 0, 0},  // a stick at rest wobbles a little
        {GamepadAxis::RightTrigger, 0.8f, 0, 0.8f},
        {GamepadAxis::LeftTrigger, 1, 0, -1},
        {GamepadAxis::LeftY, 1, 0, 0},
    };
    // The left trigger gives negative throttle, so a full pull reads as -1, and the last case
    // shows that the vertical axis of the left stick drives nothing.
    for (const Case& c : cases) {
        Gamepad::SetAxis(kPad, c.axis, c.value);
        Step();
        const auto keys = engine::DrivingKeys::Read();
        EXPECT_FLOAT_EQ(keys.steering, c.steering) << engine::EnumName(c.axis);
        EXPECT_FLOAT_EQ(keys.throttle, c.throttle) << engine::EnumName(c.axis);
        // Put back to rest so that the next case has only its own axis off centre. The reset needs
        // no Step of its own, as it is seen together with the next case's value.
        Gamepad::SetAxis(kPad, c.axis, 0);
    }
    Button(GamepadButton::DpadRight, true);
    Button(GamepadButton::X, true);
    Input::KeyPressed(KeyCode::RightArrow);  // the keyboard and the pad together stay full
    Step();
    // Pad and keyboard each ask for 1 to the right; the answer is held at 1 and not added up to 2.
    EXPECT_EQ(engine::DrivingKeys::Read().steering, 1);
    EXPECT_TRUE(engine::DrivingKeys::Read().brake);
}

TEST_F(GamepadTest, UnpluggedPadLetsGoAndAnotherKeepsItsButtons) {
    Gamepad::Connected(8);
    EXPECT_EQ(Gamepad::count(), 2);
    // A is held on both pads and Y only on the first, so pulling out pad 8 must not let go of A.
    Button(GamepadButton::A, true);
    Button(GamepadButton::A, true, 8);
    Gamepad::SetAxis(kPad, GamepadAxis::LeftX, -1);
    Button(GamepadButton::Y, true);
    Step();
    Gamepad::Disconnected(8);
    Step();
    EXPECT_TRUE(Input::GetKey(Gamepad::KeyFor(GamepadButton::A))) << "the other pad still holds it";
    // No release is reported for this pad: unplugging alone has to let go of A and Y and bring the
    // stick back from -1 to 0.
    Gamepad::Disconnected(kPad);
    Step();
    EXPECT_EQ(Gamepad::count(), 0);
    EXPECT_FALSE(Input::GetKey(Gamepad::KeyFor(GamepadButton::A)));
    EXPECT_FALSE(Input::GetKey(Gamepad::KeyFor(GamepadButton::Y)));
    EXPECT_EQ(Gamepad::axis(GamepadAxis::LeftX), 0);
    Gamepad::SetButton(kPad, GamepadButton::B, true);  // a pad unplugged says nothing more
    Step();
    EXPECT_FALSE(Input::GetKey(Gamepad::KeyFor(GamepadButton::B)));
}

TEST_F(GamepadTest, BIsTheBackKey) {
    // Tap has already run one frame, so Escape is down here, and a further Step has to end it.
    Tap(GamepadButton::B);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(GamepadTest, ChosenKeysReplaceTheDefaultsAndAreStored) {
    KeyBindings::Set(KeyAction::SteerLeft, KeyCode::J);
    KeyBindings::Set(KeyAction::Back, KeyCode::Backspace);
    EXPECT_EQ(engine::Prefs::GetString("zuvkey_SteerLeft"), "J");
    EXPECT_EQ(KeyBindings::Key(KeyAction::SteerLeft), KeyCode::J);
    // Setting one action leaves the others at their defaults.
    EXPECT_EQ(KeyBindings::Key(KeyAction::Gas), KeyCode::UpArrow);
    struct Case {
        KeyCode held;
        float steering;
    };
    // A chosen key takes the place of the whole default list: J steers left, while LeftArrow and
    // A, the two defaults, now give 0. D still gives 1 because steering right was not changed.
    for (const Case& c : {Case{KeyCode::J, -1}, Case{KeyCode::LeftArrow, 0}, Case{KeyCode::A, 0},
                          Case{KeyCode::D, 1}}) {
        Input::KeyPressed(c.held);
        Step();
        EXPECT_EQ(engine::DrivingKeys::Read().steering, c.steering) << engine::EnumName(c.held);
        Input::KeyReleased(c.held);
    }
    PressKey(KeyCode::Backspace);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the chosen back key";
    // Written straight to the stored settings, past KeyBindings::Set, so the lookup itself has to
    // cope with text that names no key.
    engine::Prefs::SetString("zuvkey_Gas", "NoSuchKey");
    EXPECT_EQ(KeyBindings::Key(KeyAction::Gas), KeyCode::UpArrow) << "a name that is no key keeps the defaults";
    KeyBindings::ResetAll();
    // Resetting removes the stored entry, after which Keys gives the full default list again.
    EXPECT_FALSE(engine::Prefs::HasKey("zuvkey_SteerLeft"));
    EXPECT_EQ(KeyBindings::Keys(KeyAction::SteerLeft), (std::vector{KeyCode::LeftArrow, KeyCode::A}));
}

struct Pressed : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

// Three buttons in an L — TopLeft, TopRight beside it, Below under TopLeft — and a Link right of
// Below; an invisible tap spot above them all and a full-screen blocker behind them are no items.
class MenuFocusTest : public GamepadTest {
protected:
    void SetUp() override {
        GamepadTest::SetUp();
        // The blocker below has the same 1000 by 1000 size, so it covers the screen exactly.
        engine::Screen::SetResolution(1000, 1000);
        auto* canvas = engine::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Make gives the blocker a Button as well, so having one is not enough to be an item.
        Make(canvas, "Blocker", {0, 0})->rect()->sizeDelta = {1000, 1000};
        // The places are a little off a straight grid. TopRight is 20 higher than TopLeft, which
        // makes it the single top-most item, and Below and Link are not quite in line with their
        // neighbours either, so a move must not ask for exact alignment.
        topLeft = Make(canvas, "TopLeft", {-200, 200});
        topRight = Make(canvas, "TopRight", {200, 220});
        below = Make(canvas, "Below", {-180, -200});
        link = Make(canvas, "Link", {250, -190}, false);
        link->AddComponent<Pressed>();  // a click handler of its own, as a scene-change button is
        // At height 400 this spot lies above TopRight at 220. If it counted as an item, the first
        // press would focus it instead.
        auto* hidden = Make(canvas, "HiddenSpot", {-300, 400});
        hidden->GetComponent<engine::Image>()->color.a = 0;
        Step();
    }
    engine::SceneObject* Make(engine::SceneObject* canvas, const char* name, glm::vec2 at, bool button = true) {
        auto* o = engine::SceneObject::CreateUI(name, &canvas->transform());
        o->rect()->anchoredPosition = at;
        o->rect()->sizeDelta = {150, 80};
        o->AddComponent<engine::Image>();
        if (button) o->AddComponent<engine::Button>();
        return o;
    }
    engine::SceneObject *topLeft = nullptr, *topRight = nullptr, *below = nullptr, *link = nullptr;
};

TEST_F(MenuFocusTest, DpadMovesTheMarkedFocusAndAPressesIt) {
    EXPECT_EQ(engine::MenuFocus::focused(), nullptr);
    // With nothing focused a direction only picks a starting item and does not move from one.
    Tap(GamepadButton::DpadDown);
    EXPECT_EQ(engine::MenuFocus::focused(), topRight) << "the first press focuses the top-most";
    Tap(GamepadButton::DpadLeft);
    EXPECT_EQ(engine::MenuFocus::focused(), topLeft);
    Tap(GamepadButton::DpadDown);
    EXPECT_EQ(engine::MenuFocus::focused(), below);
    Tap(GamepadButton::DpadDown);
    EXPECT_EQ(engine::MenuFocus::focused(), below) << "nothing further down";
    Tap(GamepadButton::DpadRight);
    EXPECT_EQ(engine::MenuFocus::focused(), link);
    Tap(GamepadButton::A);
    // Tap runs one frame, in which A is seen as pressed; the click reaches its handler a frame
    // later.
    Step();
    EXPECT_EQ(link->GetComponent<Pressed>()->clicks, 1);
    Tap(GamepadButton::DpadLeft);
    EXPECT_EQ(engine::MenuFocus::focused(), below);
    Step();
    // The mark is a child object of the focused widget, so child counts show where it is: one
    // under Below, none left under TopLeft, which had the focus before.
    ASSERT_EQ(below->transform().childCount(), 1);
    EXPECT_EQ(below->transform().GetChild(0)->gameObject().name(), "FocusMark");
    EXPECT_EQ(topLeft->transform().childCount(), 0) << "the mark moved with the focus";

    int clicks = 0;
    // Link was pressed through its own click handler, Below is pressed through its Button's event;
    // A has to work for both.
    below->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Tap(GamepadButton::A);
    Step();
    EXPECT_EQ(clicks, 1);

    below->GetComponent<engine::Button>()->interactable = false;
    Step();
    EXPECT_EQ(engine::MenuFocus::focused(), nullptr) << "a widget that cannot be pressed loses the focus";
    // After the loss the next press starts over at the top-most item, as it did at the beginning,
    // though the direction is now up instead of down.
    Tap(GamepadButton::DpadUp);
    EXPECT_EQ(engine::MenuFocus::focused(), topRight);
}

}  // namespace
