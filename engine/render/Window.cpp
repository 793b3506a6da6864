/*
 * Opens an SDL window with an OpenGL 3.3 core context and ties it to the engine. PumpEvents turns
 * SDL events into calls on Input, InputField, PointerRaycaster, Gamepad and Screen, and Present
 * builds the frame and draws it only when something may have changed. The state sits in Impl,
 * whose destructor also cleans up when Open fails halfway. Two flags steer the loop: redraw forces
 * the next Present to draw, and displayLost makes PumpEvents, Resize, Present and Screenshot
 * return at once.
 */
#include "engine/render/Window.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <SDL.h>
#include "engine/render/GlApi.hpp"

#include "engine/Gamepad.hpp"
#include "engine/Input.hpp"
#include "engine/InputField.hpp"
#include "engine/PointerRaycaster.hpp"
#include "engine/Screen.hpp"
#include "engine/render/DisplayLoss.hpp"
#include "engine/render/FrameBuilder.hpp"
#include "engine/render/GlRenderer.hpp"

namespace engine::render {
namespace {

// SDL numbers printable keys by their ASCII code, as KeyCode does.
KeyCode KeyFor(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
    // Counts on F1 to F12 being consecutive in both enumerations: SDLK_F3 is two past SDLK_F1 and
    // becomes two past KeyCode::F1.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_MENU: return KeyCode::Menu;
        // Keys without a counterpart become None, which Key passes to Input but not to the
        // observer.
        default: return KeyCode::None;
    }
}

// Buttons outside this list, such as the guide button, give no value, and PadButton then drops the
// event.
std::optional<GamepadButton> ButtonFor(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

std::optional<GamepadAxis> AxisFor(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

}  // namespace

// Owns the SDL handles and the drawing objects. Handles start null and flags false, so the
// destructor can tell how far Open got and undo just that much.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<FrameBuilder> builder;
    std::unique_ptr<GlRenderer> renderer;
    // The drawable size in pixels, which on a high-density display can be larger than the window
    // size SDL gives in points.
    int width = 0, height = 0;
    int drawCalls = 0;
    bool vsync = true;
    /// The picture on screen may be stale or gone (first frame, resize, exposure, a screenshot).
    bool redraw = true;
    // Open hands this to HearDisplayLoss; once it is set, the destructor leaves the SDL handles
    // alone.
    bool displayLost = false;
    std::map<SDL_FingerID, int> fingers;  ///< the pointer id of each touch that is down
    std::optional<glm::vec2> mouseAt;     ///< where the mouse last moved to, not yet sent
    std::map<SDL_JoystickID, SDL_GameController*> pads;  ///< the game controllers open, by instance id
    bool padsInit = false;
    std::function<void(const WindowInput&)> observer;

    ~Impl() {
        renderer.reset();  // its GL objects go while the context is current
        // SDL's other connections to a display that has gone would end the process on closing.
        if (displayLost) return;
        // Controllers are closed before their subsystem is quit further down.
        for (const auto& [id, pad] : pads) SDL_GameControllerClose(pad);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (padsInit) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        // Balances the SDL_InitSubSystem in Open, which has succeeded by the time an Impl exists.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(0) == 0) SDL_Quit();  // the last user also closes SDL's own connections (D-Bus)
    }

    // The callers pass the event to PointerRaycaster first, so the observer hears of it after the
    // engine has handled it.
    void Tell(WindowInput::Kind kind, glm::vec2 at, int pointerId) const {
        if (observer) observer({kind, KeyCode::None, at, pointerId});
    }
    void Key(WindowInput::Kind kind, KeyCode key) const {
        if (kind == WindowInput::Kind::KeyDown) Input::KeyPressed(key);
        else Input::KeyReleased(key);
        if (observer && key != KeyCode::None) observer({kind, key, {0, 0}, kMousePointer});
    }

    void UpdateScreen() {
        SDL_GL_GetDrawableSize(window, &width, &height);
        Screen::SetResolution(width, height);
        float dpi = 0;
        // When SDL cannot tell the DPI, Screen keeps the value it had.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
            Screen::set_dpi(dpi);
    }

    // Whole milliseconds, rounded down: 60 Hz gives 16, 144 Hz gives 6. An unknown display or rate
    // counts as 60 Hz.
    int RefreshMilliseconds() const {
        SDL_DisplayMode mode;
        const int index = SDL_GetWindowDisplayIndex(window);
        if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0) return 1000 / 60;
        return 1000 / mode.refresh_rate;
    }

    // Window points to screen pixels from the lower-left, at the pixel's centre.
    glm::vec2 ScreenPoint(int x, int y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // With a window of 540 by 960 points and a drawable of 1080 by 1920 the scale is 2, and
        // the point (0, 0) at the upper-left becomes (1, 1919). A window size of zero falls back
        // to a scale of 1.
        const glm::vec2 scale(w > 0 ? static_cast<float>(width) / w : 1, h > 0 ? static_cast<float>(height) / h : 1);
        return {(x + 0.5f) * scale.x, height - (y + 0.5f) * scale.y};
    }

    // A left button is the mouse pointer; SDL's own mouse events made from touches are left
    // to the touches.
    void Mouse(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
        const glm::vec2 point = ScreenPoint(event.x, event.y);
        // PumpEvents sends only button-down and button-up events here, so the other branch is a
        // release.
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            PointerRaycaster::PointerDown(point, kMousePointer);
            Tell(WindowInput::Kind::PointerDown, point, kMousePointer);
        } else {
            PointerRaycaster::PointerUp(point, kMousePointer);
            Tell(WindowInput::Kind::PointerUp, point, kMousePointer);
        }
    }

    // The mouse over the window hovers what it points at (the UI, else the world). Only where
    // it ends up between two frames counts, so a fast mouse costs one hit test a frame.
    void MouseMotion(const SDL_MouseMotionEvent& event) {
        // Each motion overwrites the one before; MouseMoved sends the last. A press or release in
        // the same round is sent at once, with its own coordinates, ahead of that move.
        if (event.which != SDL_TOUCH_MOUSEID) mouseAt = ScreenPoint(event.x, event.y);
    }
    void MouseMoved() {
        if (!mouseAt) return;
        PointerRaycaster::PointerMove(*mouseAt, kMousePointer);
        Tell(WindowInput::Kind::PointerMove, *mouseAt, kMousePointer);
        // Cleared so that a mouse at rest sends nothing in the next round.
        mouseAt.reset();
    }

    // Fingers are pointers 0, 1, … (the lowest free id while down), each dragging what it went
    // down on as it moves; touches SDL makes from the mouse are left to the mouse.
    void Finger(const SDL_TouchFingerEvent& event) {
        if (event.touchId == SDL_MOUSE_TOUCHID) return;
        // SDL gives finger positions as shares of the window from the upper-left: (0.25, 0.25) on
        // 540 by 960 pixels becomes (135, 720).
        const glm::vec2 point(event.x * static_cast<float>(width), (1 - event.y) * static_cast<float>(height));
        if (event.type == SDL_FINGERMOTION) {
            // Motion of a finger that was not seen going down is ignored.
            if (const auto it = fingers.find(event.fingerId); it != fingers.end()) {
                PointerRaycaster::PointerMove(point, it->second);
                Tell(WindowInput::Kind::PointerMove, point, it->second);
            }
        } else if (event.type == SDL_FINGERDOWN) {
            // With fingers 0 and 1 down, lifting 0 frees that id and the next touch gets 0 again,
            // while the other keeps 1.
            int id = 0;
            while (std::ranges::any_of(fingers, [&](const auto& f) { return f.second == id; })) ++id;
            fingers[event.fingerId] = id;
            PointerRaycaster::PointerDown(point, id);
            Tell(WindowInput::Kind::PointerDown, point, id);
        } else if (const auto it = fingers.find(event.fingerId); it != fingers.end()) {
            PointerRaycaster::PointerUp(point, it->second);
            Tell(WindowInput::Kind::PointerUp, point, it->second);
            // Erased only after the release has been sent, since the pointer id is read from this
            // entry.
            fingers.erase(it);
        }
    }

    // A controller plugged in (SDL tells of those there at the start too) or pulled out.
    void PadAdded(int deviceIndex) {
        SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
        if (!pad) return;
        // Controllers are kept by instance id, which stays the same while one is plugged in; the
        // device index can shift as others come and go.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts the opens of a controller, so for one already in the map this close undoes
        // only the extra open, and Gamepad is not told twice.
        if (!pads.emplace(id, pad).second) return SDL_GameControllerClose(pad);
        Gamepad::Connected(id);
    }
    void PadRemoved(SDL_JoystickID id) {
        const auto it = pads.find(id);
        // An id that was not opened here, for instance because opening failed, has nothing to
        // close.
        if (it == pads.end()) return;
        SDL_GameControllerClose(it->second);
        pads.erase(it);
        Gamepad::Disconnected(id);
    }
    static void PadButton(const SDL_ControllerButtonEvent& event) {
        if (const auto button = ButtonFor(event.button))
            Gamepad::SetButton(event.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
    // Sticks from -1 to 1, triggers from 0 to 1.
    static void PadAxis(const SDL_ControllerAxisEvent& event) {
        // 32767 is the largest value SDL reports, so a trigger pulled all the way gives exactly 1.
        if (const auto axis = AxisFor(event.axis))
            Gamepad::SetAxis(event.which, *axis, static_cast<float>(event.value) / 32767.0f);
    }
};

// Returns null with the reason in `why` at the first required step that fails. Once impl exists,
// each early return leaves the clean-up to its destructor; before that the video subsystem has to
// be quit by hand.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drawing off screen, where nobody would see the game.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // Drawing off screen is accepted when SDL_VIDEODRIVER is set, since it was then asked for.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (impl->window) HearDisplayLoss(impl->window, impl->displayLost);
    if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
    // Covers a failed window as well, because the context then stays null. The message is copied
    // before the destructor makes further SDL calls.
    if (!impl->context) {
        why = SDL_GetError();
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    impl->vsync = options.vsync;
    try {
        impl->builder = std::make_unique<FrameBuilder>();
        // Comes after the context, since the renderer's GL objects need a current one.
        impl->renderer = std::make_unique<GlRenderer>();
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
    // A window without controllers still plays from the keyboard.
    impl->padsInit = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (options.landscape) Screen::set_orientation(ScreenOrientation::LandscapeLeft);
    // Sets the first size, since width and height are still 0 and no resize event has been handled
    // yet.
    impl->UpdateScreen();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is complete; unique_ptr cannot delete an incomplete type, so the header
// can only declare it.
Window::~Window() = default;

std::string Window::ClipboardText() {
    // SDL allocates this string for the caller, so it is copied and then given back with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string copied = text ? text : "";
    SDL_free(text);
    return copied;
}

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::PumpEvents() {
    if (impl_->displayLost) return false;
    bool open = true;
    SDL_Event event;
    // Runs until the queue is empty, even after a quit event, so that input waiting behind it is
    // still delivered.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
                // Handled before the repeat check, so holding Backspace keeps deleting, while
                // Input gets a single press for a held key.
                if (event.key.keysym.sym == SDLK_BACKSPACE)
                    if (InputField* field = InputField::focused()) field->Backspace();
                if (!event.key.repeat) impl_->Key(WindowInput::Kind::KeyDown, KeyFor(event.key.keysym.sym));
                break;
            // Typed characters come as UTF-8 text apart from the key events, with layout, shift
            // and input method already applied.
            case SDL_TEXTINPUT:
                if (InputField* field = InputField::focused()) field->Append(event.text.text);
                break;
            case SDL_KEYUP: impl_->Key(WindowInput::Kind::KeyUp, KeyFor(event.key.keysym.sym)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: impl_->Mouse(event.button); break;
            case SDL_MOUSEMOTION: impl_->MouseMotion(event.motion); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: impl_->Finger(event.tfinger); break;
            // In `which` SDL gives a device index for an added controller but an instance id for a
            // removed one.
            case SDL_CONTROLLERDEVICEADDED: impl_->PadAdded(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: impl_->PadRemoved(event.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: Impl::PadButton(event.cbutton); break;
            case SDL_CONTROLLERAXISMOTION: Impl::PadAxis(event.caxis); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->UpdateScreen();
                // Moving the window leaves its picture intact; any other window event may have
                // damaged it or changed its size.
                if (event.window.event != SDL_WINDOWEVENT_MOVED) impl_->redraw = true;
                break;
            default: break;
        }
    }
    impl_->MouseMoved();
    // Checked again because the display may have gone while the events were being handled.
    return open && !impl_->displayLost;
}

bool Window::displayLost() const { return impl_->displayLost; }

void Window::Resize(int width, int height) {
    if (impl_->displayLost) return;
    // Only asks SDL for the size; width and height change when PumpEvents meets the size event and
    // calls UpdateScreen.
    SDL_SetWindowSize(impl_->window, width, height);
}

// Draws into the back buffer what the builder last built, so Build has to come first; showing it
// is left to the caller.
void Window::Draw() {
    impl_->drawCalls = impl_->renderer->Draw(impl_->builder->scene(), impl_->builder->ui(), impl_->builder->atlas(),
                                             impl_->width, impl_->height);
}

bool Window::Present() {
    if (impl_->displayLost) return false;
    impl_->builder->Build();
    // Build has already run, as the comparison needs the new frame.
    if (!impl_->redraw && impl_->builder->SameAsBefore()) {
        // The refresh that the swap would have waited for, cut short by any input.
        if (impl_->vsync) SDL_WaitEventTimeout(nullptr, impl_->RefreshMilliseconds());
        return false;
    }
    impl_->redraw = false;
    Draw();
    SDL_GL_SwapWindow(impl_->window);
    return true;
}

void Window::Invalidate() { impl_->redraw = true; }

bool Window::Screenshot(const std::filesystem::path& file) {
    if (impl_->displayLost) return false;
    impl_->builder->Build();
    Draw();
    // Without this the next Present could find the frame unchanged and leave an older picture on
    // screen.
    impl_->redraw = true;  // drawn to the back buffer only
    return impl_->renderer->WritePng(impl_->width, impl_->height, file);
}

void Window::SetInputObserver(std::function<void(const WindowInput&)> observer) {
    // An empty function turns the reports off, as Tell and Key test the observer before calling
    // it.
    impl_->observer = std::move(observer);
}

// A Present that skips drawing leaves this count as it was; a screenshot updates it, since it goes
// through Draw too.
int Window::drawCalls() const { return impl_->drawCalls; }

}  // namespace engine::render
