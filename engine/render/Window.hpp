#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/KeyCode.hpp"

namespace engine::render {

struct WindowOptions {
    std::string title = "zuv-game";
    /// The drawable size in pixels.
    int width = 540, height = 960;
    /// The screen reports a landscape orientation (give a landscape size too).
    bool landscape = false;
    /// Frames wait for the display's refresh.
    bool vsync = true;
};

/// A key or pointer the window passes on to the engine, as it passes it on.
struct WindowInput {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;  ///< for the keys
    glm::vec2 at{0, 0};           ///< for the pointers: screen pixels from the lower-left
    int pointerId = -1;           ///< the mouse, or a finger from 0
};

/// A desktop window standing in for the phone's screen: an SDL2 window with an OpenGL 3.3
/// core context; in the browser, the page's canvas with a WebGL 2 context
/// (engine/render/web/Window.cpp). Its size and DPI reach engine::Screen, its keyboard
/// engine::Input (Escape is the back key), its left mouse button and touches become pointers
/// going down and up (and clicks) on the widgets the UI hit test finds, and its game
/// controllers, plugged in and out while it runs, engine::Gamepad.
class Window {
public:
    /// The window, or none with the reason in `why` (no display, no OpenGL 3.3).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles the waiting events; false once the player has closed the window or the display
    /// has gone.
    bool PumpEvents();
    /// The display has gone (its server ended): nothing is drawn any more, and the window only
    /// waits to be closed.
    bool displayLost() const;
    /// Draws the current scene and shows it, unless it would show the same picture as the one on
    /// screen: then, with vsync, it waits one refresh or until an event comes, whichever is first,
    /// so that a still screen costs next to nothing. True when it drew.
    bool Present();
    /// The next Present draws even when nothing has changed.
    void Invalidate();
    /// Draws the current scene and writes it to `file` as PNG; false when it cannot be written.
    bool Screenshot(const std::filesystem::path& file);
    /// The desktop's clipboard (SDL's), for the window's run.
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);
    /// Every key and pointer passed on from now on is told to `observer` as well (none: no one).
    void SetInputObserver(std::function<void(const WindowInput&)> observer);
    /// Draw calls of the last frame drawn.
    int drawCalls() const;
    /// Takes a new size in pixels, as the player dragging the window's border does: the screen
    /// has it from the next events on (its layouts follow in the frame after).
    void Resize(int width, int height);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void Draw();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
