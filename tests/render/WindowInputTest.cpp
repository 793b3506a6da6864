/*
 * Pushes SDL events into the queue and checks what the engine makes of them: keys, typed text,
 * clicks, fingers, drags, hovering and quitting. Small components placed on a widget or a collider
 * record the pointer calls they receive. Frame pumps the queue before the engine steps, so events
 * pushed together are handled within one frame, in their order. SDL counts rows from the top and
 * the engine's screen counts y from the bottom, which the pointer tests allow for.
 */
#include <map>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Collider.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/InputField.hpp"
#include "engine/render/Window.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "tests/render/SdlEvents.hpp"
#include "tests/render/WindowFixture.hpp"

namespace {

using engine::Input;
using engine::KeyCode;
using zuv::test::PushButton;
using zuv::test::PushFinger;
using zuv::test::PushKey;
using zuv::test::PushMotion;

struct ClickCounter : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

// The pointers down on it, by id.
struct Held : engine::Component, engine::IPointerDownHandler, engine::IPointerUpHandler {
    std::set<int> pointers;
    void OnPointerDown(const engine::PointerEventData& event) override { pointers.insert(event.pointerId); }
    void OnPointerUp(const engine::PointerEventData& event) override { pointers.erase(event.pointerId); }
};

// Where each pointer dragging it is, by id.
struct Dragged : engine::Component, engine::IPointerDownHandler, engine::IDragHandler {
    std::map<int, glm::vec2> at;
    // The press is not recorded, so the map stays empty until a drag arrives.
    void OnPointerDown(const engine::PointerEventData&) override {}
    void OnDrag(const engine::PointerEventData& event) override { at[event.pointerId] = event.position; }
};

// Whether a pointer is over it.
struct Hover : engine::Component, engine::IPointerEnterHandler, engine::IPointerExitHandler {
    bool over = false;
    void OnPointerEnter(const engine::PointerEventData&) override { over = true; }
    void OnPointerExit(const engine::PointerEventData&) override { over = false; }
};

// The window's own events, as the desktop would send them, reach the engine's input.
class WindowInput : public zuv::test::WindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        engine::SceneObject* canvas = engine::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* button = engine::SceneObject::CreateUI("Button", &canvas->transform());
        button->rect()->sizeDelta = {200, 100};  // pixels 170..370 across, 430..530 up (window rows 430..530)
        button->AddComponent<engine::Image>();
        counter = button->AddComponent<ClickCounter>();
        Step();
    }
    void Frame() {
        ASSERT_TRUE(window->PumpEvents());
        Step();
    }

    ClickCounter* counter = nullptr;
};

TEST_F(WindowInput, ScreenTakesTheWindowsSize) {
    // The fixture opens the window with default options, so these are the default sizes, not ones
    // set here.
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);
}

TEST_F(WindowInput, KeysAreHeldUntilReleasedAndEscapeIsTheBackKey) {
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_w);
    Frame();
    // GetKeyDown tells of the press itself, GetKey of the holding that follows, so W is still held
    // in the next frame while Escape is not.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    PushKey(SDL_KEYUP, SDLK_w);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(WindowInput, TypedTextAndBackspaceGoToTheFocusedFieldOnly) {
    engine::SceneObject* object = engine::SceneObject::CreateUI("Field", counter->gameObject().parent()->rect());
    auto* field = object->AddComponent<engine::InputField>();
    field->characterValidation = engine::CharacterValidation::Integer;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "77a29", sizeof typed.text.text);
    // SDL_PushEvent copies the event, so the same one can be sent again later.
    SDL_PushEvent(&typed);
    Frame();
    EXPECT_EQ(field->text(), "") << "not focused";
    field->ActivateInputField();
    SDL_PushEvent(&typed);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    PushKey(SDL_KEYUP, SDLK_BACKSPACE);
    Frame();
    // Integer validation drops the letter, leaving 7729, and the backspace removes the 9. Text
    // sent while unfocused is dropped, not kept for later, or it would show here too.
    EXPECT_EQ(field->text(), "772");
    field->DeactivateInputField();
    SDL_PushEvent(&typed);
    Frame();
    EXPECT_EQ(field->text(), "772");
}

TEST_F(WindowInput, TheClipboardIsTheDesktops) {
    engine::render::Window::SetClipboardText("-- copied error");
    EXPECT_EQ(engine::render::Window::ClipboardText(), "-- copied error");
}

TEST_F(WindowInput, PressAndReleaseOnAWidgetClicksIt) {
    // Press and release arrive within one frame and a few pixels apart, and must still count as a
    // click.
    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);
    PushButton(SDL_MOUSEBUTTONUP, 275, 470);
    Frame();
    EXPECT_EQ(counter->clicks, 1);

    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);  // dragged off before the release: no click
    PushButton(SDL_MOUSEBUTTONUP, 20, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, 20, 20);  // pressed beside it and released on it: none either
    PushButton(SDL_MOUSEBUTTONUP, 270, 480);
    Frame();
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(WindowInput, TheMouseAndEachFingerAreAPointerOfTheirOwn) {
    auto* held = counter->gameObject().AddComponent<Held>();
    PushButton(SDL_MOUSEBUTTONDOWN, 270, 480);
    // Finger positions are fractions of the window: 0.45 × 540 = 243 and 0.5 × 960 = 480 lie on
    // the button.
    PushFinger(SDL_FINGERDOWN, 40, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 41, 0.45f, 0.5f);
    Frame();
    // SDL's finger ids 40 and 41 become pointers 0 and 1, in the order they went down.
    EXPECT_EQ(held->pointers, (std::set<int>{engine::kMousePointer, 0, 1}));
    PushButton(SDL_MOUSEBUTTONUP, 20, 20);  // slid off: it still comes up
    PushFinger(SDL_FINGERUP, 40, 0.1f, 0.1f);
    Frame();
    EXPECT_EQ(held->pointers, (std::set<int>{1}));
    PushFinger(SDL_FINGERUP, 41, 0.45f, 0.5f);
    Frame();
    EXPECT_TRUE(held->pointers.empty());
    // The mouse and the first finger were released off the button, so only the second finger
    // clicks.
    EXPECT_EQ(counter->clicks, 1) << "the finger that went down and up on it clicked it";
}

// A finger moving on the glass drags what it went down on, as the mouse does; one that is not
// down drags nothing.
TEST_F(WindowInput, AMovingFingerDragsWhatItWentDownOn) {
    auto* dragged = counter->gameObject().AddComponent<Dragged>();
    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);  // not down: nothing
    PushFinger(SDL_FINGERDOWN, 8, 0.5f, 0.5f);
    Frame();
    // A press alone is not a drag, and finger 7 was never down.
    EXPECT_TRUE(dragged->at.empty());
    PushFinger(SDL_FINGERMOTION, 8, 0.25f, 0.75f);  // off the widget: still its drag
    Frame();
    // Finger 7 took no pointer number, so finger 8 is pointer 0. It stands at x 135 and row 720,
    // which is y 240, outside the button on both axes.
    ASSERT_EQ(dragged->at.size(), 1u);
    EXPECT_NEAR(dragged->at.at(0).x, 0.25f * 540, 1);
    EXPECT_NEAR(dragged->at.at(0).y, 0.25f * 960, 1) << "rows grow down, the screen's y up";
    PushFinger(SDL_FINGERUP, 8, 0.25f, 0.75f);
    PushFinger(SDL_FINGERMOTION, 8, 0.9f, 0.9f);
    Frame();
    // The last drag stays at 135; following the move would have given 486.
    EXPECT_NEAR(dragged->at.at(0).x, 0.25f * 540, 1) << "lifted: a move no longer drags";
}

// Beside the widgets the mouse reaches the world: what the main camera shows under it.
TEST_F(WindowInput, TheMouseHoversAndPressesAColliderBesideTheWidgets) {
    engine::Time::set_fixedDeltaTime(0.01f);  // a physics step every frame, so the ray sees the box
    engine::SceneObject* eye = engine::SceneObject::Create("Eye");
    eye->set_tag("MainCamera");
    const auto* camera = eye->AddComponent<engine::Camera>();
    engine::SceneObject* box = engine::SceneObject::Create("Box");
    box->transform().set_position({0, 5, 20});
    box->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    auto* door = box->AddComponent<Hover>();
    auto* held = box->AddComponent<Held>();
    Step();
    const glm::vec3 shown = camera->WorldToScreenPoint(box->transform().position());
    const int x = static_cast<int>(shown.x), row = engine::Screen::height() - static_cast<int>(shown.y);
    // The button's top row is 430, so a smaller row keeps the mouse off it and lets the ray reach
    // the box.
    ASSERT_LT(row, 430) << "above the button";
    Frame();  // the desktop's own pointer, wherever it stands, is heard first
    PushMotion(x, row);
    Frame();
    EXPECT_TRUE(door->over);
    PushButton(SDL_MOUSEBUTTONDOWN, x, row);
    Frame();
    EXPECT_EQ(held->pointers, (std::set<int>{engine::kMousePointer}));
    // The release comes while the mouse is still on the box, and the move after it; both are
    // handled in the same frame.
    PushButton(SDL_MOUSEBUTTONUP, x, row);
    PushMotion(270, 480);  // onto the button, which covers the world
    Frame();
    EXPECT_FALSE(door->over);
    EXPECT_TRUE(held->pointers.empty());
}

TEST_F(WindowInput, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // PumpEvents is called directly because Frame asserts that it returns true, while a quit must
    // make it return false.
    EXPECT_FALSE(window->PumpEvents());
}

}  // namespace
