#include <memory>
#include <string>

#include <SDL.h>

#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/UiRect.hpp"
#include "engine/render/Window.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Input;
using engine::KeyCode;

struct ClickCounter : engine::Component, engine::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

// The window's own events, as the desktop would send them, reach the engine's input.
class WindowInput : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string why;
        window = engine::render::Window::Open({}, why);
        ASSERT_NE(window, nullptr) << why;
        engine::SceneObject* canvas = engine::SceneObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* button = engine::SceneObject::CreateUI("Button", &canvas->transform());
        button->rect()->sizeDelta = {200, 100};  // pixels 170..370 across, 430..530 up (window rows 430..530)
        button->AddComponent<engine::Image>();
        counter = button->AddComponent<ClickCounter>();
        Step();
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    void Frame() {
        ASSERT_TRUE(window->PumpEvents());
        Step();
    }

    std::unique_ptr<engine::render::Window> window;
    ClickCounter* counter = nullptr;
};

TEST_F(WindowInput, ScreenTakesTheWindowsSize) {
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);
}

TEST_F(WindowInput, KeysAreHeldUntilReleasedAndEscapeIsTheBackKey) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_w);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    Key(SDL_KEYUP, SDLK_w);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(WindowInput, PressAndReleaseOnAWidgetClicksIt) {
    Button(SDL_MOUSEBUTTONDOWN, 270, 480);
    Button(SDL_MOUSEBUTTONUP, 275, 470);
    Frame();
    EXPECT_EQ(counter->clicks, 1);

    Button(SDL_MOUSEBUTTONDOWN, 270, 480);  // dragged off before the release: no click
    Button(SDL_MOUSEBUTTONUP, 20, 20);
    Button(SDL_MOUSEBUTTONDOWN, 20, 20);  // pressed beside it and released on it: none either
    Button(SDL_MOUSEBUTTONUP, 270, 480);
    Frame();
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(WindowInput, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PumpEvents());
}

}  // namespace
