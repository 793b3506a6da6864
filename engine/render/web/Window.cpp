/*
 * Turns browser input, page size and clipboard writes into engine calls, and puts built frames on
 * the page's WebGL canvas. Window::Open creates the context, then the frame builder and renderer,
 * measures the page and only then registers the listeners, which carry the Impl as their user
 * data. The callbacks append to Impl::events, except that a mouse move just overwrites mouseAt;
 * PumpEvents drains both, and Play lets the observer see an event before the engine acts on it.
 * Size changes travel through the same queue and end in UpdateScreen, which sets redraw. Present
 * builds each frame but draws it only when redraw is set or the content changed.
 */
#include "engine/render/Window.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/Context.hpp"
#include "engine/Input.hpp"
#include "engine/InputField.hpp"
#include "engine/PointerRaycaster.hpp"
#include "engine/Screen.hpp"
#include "engine/render/FrameBuilder.hpp"
#include "engine/render/GlApi.hpp"
#include "engine/render/GlRenderer.hpp"

// The browser's window: the page's canvas "#canvas" with a WebGL 2 context, filling the page.
// The browser hands its events to the callbacks between frames; they are queued and played in
// PumpEvents, at the frame's start, as the desktop's are.
namespace engine::render {
namespace {

// CSS selector for the html5 calls. Window::Resize finds the same element by its id, so the two
// must change together.
constexpr const char* kCanvas = "#canvas";

// A browser key name (KeyboardEvent.key) as the engine numbers it. The phone's back key
// ("GoBack", or the page's history step back, which the page turns into "Escape") is Escape.
KeyCode KeyForBrowser(const char* key) {
    const std::size_t length = std::strlen(key);
    if (length == 1) {
        // Folding the case lets "A" pressed with Shift and "a" released after Shift is up give the
        // same key, so the release matches the press. The cast keeps bytes from 0x80 up within
        // what tolower accepts.
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
        if (c == ' ') return KeyCode::Space;
    }
    // A lone "F" has already returned as a letter, and "Fn" fails the digit test. "F12" parses to
    // 12 and gives F1 + 11, which relies on the function keys being numbered in a row; "F13" falls
    // through to the table and ends as None.
    if (key[0] == 'F' && length >= 2 && length <= 3 && std::isdigit(static_cast<unsigned char>(key[1]))) {
        const int n = std::atoi(key + 1);
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    static const std::map<std::string, KeyCode, std::less<>> kNamed = {
        {"Escape", KeyCode::Escape},         {"GoBack", KeyCode::Escape},        {"BrowserBack", KeyCode::Escape},
        {"Backspace", KeyCode::Backspace},   {"Tab", KeyCode::Tab},              {"Enter", KeyCode::Return},
        {"Delete", KeyCode::Delete},         {"ArrowUp", KeyCode::UpArrow},      {"ArrowDown", KeyCode::DownArrow},
        {"ArrowRight", KeyCode::RightArrow}, {"ArrowLeft", KeyCode::LeftArrow}, {"ContextMenu", KeyCode::Menu},
    };
    const auto found = kNamed.find(std::string_view(key));
    return found == kNamed.end() ? KeyCode::None : found->second;
}

// One event as the browser gave it, in canvas pixels from the lower-left for pointers.
struct BrowserEvent {
    enum class Kind { PointerDown, PointerUp, KeyDown, KeyUp, Text, Resized } kind;
    glm::vec2 point{};
    int pointer = kMousePointer;
    KeyCode key = KeyCode::None;
    std::string text;

    static BrowserEvent Pointer(Kind kind, glm::vec2 point, int pointer) { return {kind, point, pointer, {}, {}}; }
    static BrowserEvent Key(Kind kind, KeyCode key) { return {kind, {}, kMousePointer, key, {}}; }
    static BrowserEvent Typed(std::string text) { return {Kind::Text, {}, kMousePointer, {}, std::move(text)}; }
    static BrowserEvent Resize() { return {Kind::Resized, {}, kMousePointer, {}, {}}; }
};

// The page's safe area, in CSS pixels: the page's "#safe-area" element is padded with
// env(safe-area-inset-*), and its computed padding is read back (zeros without it).
EM_JS(void, zuv_read_safe_insets, (double* insets), {
    const probe = document.getElementById('safe-area');
    const style = probe ? getComputedStyle(probe) : null;
    ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'].forEach(function(side, i) {
        // The heap view is indexed in doubles, so the byte address is divided by 8. parseFloat
        // drops the unit, "12px" giving 12, and a value that is not a number becomes 0.
        HEAPF64[(insets >> 3) + i] = style ? parseFloat(style[side]) || 0 : 0;
    });
});

// Browsers start Web Audio suspended until a gesture; a finger lifted is one on every phone.
EM_JS(void, zuv_resume_audio, (), {
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'suspended')
        AL.currentCtx.audioCtx.resume();
});

// What the game copied: the browser's clipboard can be written, not read, without asking.
struct WebWindowClipboard {
    std::string text;
};

}  // namespace

struct Window::Impl {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<FrameBuilder> builder;
    std::unique_ptr<GlRenderer> renderer;
    int width = 0, height = 0;
    // Never below 1, here and after UpdateScreen, because CanvasPoint and the safe area divide by
    // them.
    double cssWidth = 1, cssHeight = 1;
    int drawCalls = 0;
    bool redraw = true;
    std::vector<BrowserEvent> events;
    std::map<long, int> fingers;      ///< the pointer id of each touch that is down
    std::optional<glm::vec2> mouseAt;  ///< where the mouse last moved to, not yet sent
    std::function<void(const WindowInput&)> observer;

    ~Impl() {
        // The renderer goes before the context it draws with, and the listeners go before this
        // object's memory, since they hold a raw pointer to it. A zero context means creation
        // failed and there is nothing to destroy.
        renderer.reset();
        emscripten_html5_remove_all_event_listeners();
        if (context) emscripten_webgl_destroy_context(context);
    }

    glm::vec2 CanvasPoint(double x, double y) const {
        // Aims at the middle of the CSS pixel and flips y. On a 400 by 300 page at ratio 2 the
        // buffer is 800 by 600, so the top-left position (0, 0) becomes (1, 599).
        const double sx = width / cssWidth, sy = height / cssHeight;
        return {static_cast<float>((x + 0.5) * sx), static_cast<float>(height - (y + 0.5) * sy)};
    }

    // The canvas's drawing buffer follows its size on the page, in device pixels.
    void UpdateScreen() {
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        cssWidth = std::max(cssWidth, 1.0), cssHeight = std::max(cssHeight, 1.0);
        const double ratio = emscripten_get_device_pixel_ratio();
        // Adding 0.5 before the cast rounds to the nearest pixel: 411 CSS pixels at ratio 2.625
        // are 1078.875, which gives 1079. At least one pixel remains even for a collapsed canvas.
        width = std::max(1, static_cast<int>(cssWidth * ratio + 0.5));
        height = std::max(1, static_cast<int>(cssHeight * ratio + 0.5));
        emscripten_set_canvas_element_size(kCanvas, width, height);
        Screen::SetResolution(width, height);
        Screen::set_dpi(static_cast<float>(96 * ratio));
        double insets[4] = {};  // top, right, bottom, left
        zuv_read_safe_insets(insets);
        const float sx = static_cast<float>(width / cssWidth), sy = static_cast<float>(height / cssHeight);
        const float left = static_cast<float>(insets[3]) * sx, bottom = static_cast<float>(insets[2]) * sy;
        // The rectangle is measured from the lower-left, so the top inset only shortens the
        // height. With a buffer 1600 high at scale 2, insets of 40 at the top and 20 at the bottom
        // give a bottom of 40 and a height of 1600 - 40 - 80 = 1480. Insets larger than the canvas
        // give a size of 0, not a negative one.
        Screen::set_safeArea({left, bottom, std::max(0.0f, width - left - static_cast<float>(insets[1]) * sx),
                              std::max(0.0f, height - bottom - static_cast<float>(insets[0]) * sy)});
        // Setting a canvas's size clears it, so the next Present must draw even if the scene is
        // unchanged.
        redraw = true;
    }

    // Passes pointer and key events on to the observer. Typed text, resizes and keys without a
    // KeyCode are left out, and mouse moves do not come through here at all.
    void Tell(const BrowserEvent& event) const {
        using Kind = BrowserEvent::Kind;
        if (!observer) return;
        switch (event.kind) {
            case Kind::PointerDown: observer({WindowInput::Kind::PointerDown, KeyCode::None, event.point, event.pointer}); break;
            case Kind::PointerUp: observer({WindowInput::Kind::PointerUp, KeyCode::None, event.point, event.pointer}); break;
            case Kind::KeyDown:
            case Kind::KeyUp:
                if (event.key != KeyCode::None)
                    observer({event.kind == Kind::KeyDown ? WindowInput::Kind::KeyDown : WindowInput::Kind::KeyUp,
                              event.key, {0, 0}, kMousePointer});
                break;
            default: break;
        }
    }

    void Play(const BrowserEvent& event) {
        Tell(event);
        switch (event.kind) {
            case BrowserEvent::Kind::PointerDown: PointerRaycaster::PointerDown(event.point, event.pointer); break;
            case BrowserEvent::Kind::PointerUp: PointerRaycaster::PointerUp(event.point, event.pointer); break;
            case BrowserEvent::Kind::KeyDown:
                // The focused field loses its character before Input learns of the key. Other
                // editing text arrives as separate Text events.
                if (event.key == KeyCode::Backspace)
                    if (InputField* field = InputField::focused()) field->Backspace();
                if (event.key != KeyCode::None) Input::KeyPressed(event.key);
                break;
            case BrowserEvent::Kind::KeyUp:
                if (event.key != KeyCode::None) Input::KeyReleased(event.key);
                break;
            case BrowserEvent::Kind::Text:
                if (InputField* field = InputField::focused()) field->Append(event.text);
                break;
            case BrowserEvent::Kind::Resized: UpdateScreen(); break;
        }
    }

    // Fingers are pointers 0, 1, … (the lowest free id while down).
    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* event, void* data) {
        auto& impl = *static_cast<Impl*>(data);
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            // The browser lists the touches still held along with those that changed; handling the
            // held ones too would press or release them again.
            if (!touch.isChanged) continue;
            const glm::vec2 point = impl.CanvasPoint(touch.targetX, touch.targetY);
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                // Takes the smallest id not in use: with fingers 0 and 1 down, lifting 0 makes the
                // next finger 0 again, while the other stays 1.
                int id = 0;
                while (std::ranges::any_of(impl.fingers, [&](const auto& f) { return f.second == id; })) ++id;
                impl.fingers[touch.identifier] = id;
                impl.events.push_back(BrowserEvent::Pointer(BrowserEvent::Kind::PointerDown, point, id));
            } else if (const auto it = impl.fingers.find(touch.identifier); it != impl.fingers.end()) {
                // Touch end and touch cancel both land here, so an interrupted touch is released
                // as well and its id is freed. A touch whose start was not seen has no entry and
                // is ignored.
                impl.events.push_back(BrowserEvent::Pointer(BrowserEvent::Kind::PointerUp, point, it->second));
                impl.fingers.erase(it);
            }
        }
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) zuv_resume_audio();
        return EM_TRUE;  // no mouse events made from the touches, no scrolling or zooming
    }

    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* event, void* data) {
        auto& impl = *static_cast<Impl*>(data);
        const glm::vec2 point = impl.CanvasPoint(event->targetX, event->targetY);
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            // Only the latest position is kept, so many moves between two frames cost one
            // PointerMove.
            impl.mouseAt = point;
            return EM_FALSE;
        }
        if (event->button != 0) return EM_FALSE;
        const auto kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? BrowserEvent::Kind::PointerDown
                                                             : BrowserEvent::Kind::PointerUp;
        impl.events.push_back(BrowserEvent::Pointer(kind, point, kMousePointer));
        if (type == EMSCRIPTEN_EVENT_MOUSEUP) zuv_resume_audio();
        return EM_TRUE;
    }

    static EM_BOOL Key(int type, const EmscriptenKeyboardEvent* event, void* data) {
        auto& impl = *static_cast<Impl*>(data);
        const KeyCode key = KeyForBrowser(event->key);
        if (type == EMSCRIPTEN_EVENT_KEYUP) {
            impl.events.push_back(BrowserEvent::Key(BrowserEvent::Kind::KeyUp, key));
            return key != KeyCode::None;
        }
        // Auto-repeat is dropped here, but not for the text below: holding a letter is one key
        // press that goes on typing.
        if (!event->repeat) impl.events.push_back(BrowserEvent::Key(BrowserEvent::Kind::KeyDown, key));
        // A printable key (one character, no shortcut) is typed text too.
        const bool printable = std::strlen(event->key) <= 4 && static_cast<unsigned char>(event->key[0]) >= 0x20 &&
                               !event->ctrlKey && !event->metaKey && !event->altKey && key != KeyCode::Escape &&
                               (std::strlen(event->key) == 1 || static_cast<unsigned char>(event->key[0]) >= 0x80);
        // The name is UTF-8, where one character takes up to four bytes. "é" is two bytes starting
        // at 0xC3 and counts as text; "Tab" is short too, but it starts with an ASCII letter and
        // is longer than one byte, so it does not. Ctrl, Alt and Meta combinations type nothing.
        if (printable) impl.events.push_back(BrowserEvent::Typed(event->key));
        if (type == EMSCRIPTEN_EVENT_KEYDOWN) zuv_resume_audio();
        return key != KeyCode::None || printable;
    }

    static EM_BOOL Resize(int, const EmscriptenUiEvent*, void* data) {
        // Only queued: the page is measured when PumpEvents plays the event, in order with the
        // input around it.
        static_cast<Impl*>(data)->events.push_back(BrowserEvent::Resize());
        return EM_FALSE;
    }

    static EM_BOOL Turned(int, const EmscriptenOrientationChangeEvent*, void* data) {
        static_cast<Impl*>(data)->events.push_back(BrowserEvent::Resize());
        return EM_FALSE;
    }

    void Listen() {
        emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &Touch);
        emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &Touch);
        emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &Touch);
        emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &Mouse);
        // Listened for on the document, so that a button pressed on the canvas and let go outside
        // it is still released.
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &Mouse);
        emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, &Mouse);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Key);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Key);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &Resize);
        emscripten_set_orientationchange_callback(this, EM_TRUE, &Turned);
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& why) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    // Not kept: a frame that draws nothing is not shown at all, so the page keeps the last picture,
    // and a screenshot draws and reads back in one go.
    attributes.preserveDrawingBuffer = EM_FALSE;
    auto impl = std::make_unique<Impl>();
    impl->context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (impl->context <= 0) {
        why = "no WebGL 2 in this browser";
        // Failure is reported as zero or a negative code; zero keeps the destructor from
        // destroying a context that does not exist.
        impl->context = 0;
        return nullptr;
    }
    emscripten_webgl_make_context_current(impl->context);
    try {
        impl->builder = std::make_unique<FrameBuilder>();
        impl->renderer = std::make_unique<GlRenderer>();
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
    if (options.landscape) Screen::set_orientation(ScreenOrientation::LandscapeLeft);
    impl->UpdateScreen();
    // The listeners keep the Impl's address. It stays valid when the pointer is moved into the
    // Window, because the object itself does not move.
    impl->Listen();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because Impl is complete only in this source, and unique_ptr needs the full type to
// delete it.
Window::~Window() = default;

std::string Window::ClipboardText() { return Context::Of<WebWindowClipboard>().text; }

void Window::SetClipboardText(const std::string& text) {
    // Stored first, so pasting inside the game works even if the browser refuses the write; that
    // refusal is swallowed below.
    Context::Of<WebWindowClipboard>().text = text;
    EM_ASM({ if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString($0)).catch(function() {}); },
           text.c_str());
}

bool Window::PumpEvents() {
    // The queue is taken out before it is played, so an event queued meanwhile, such as by an
    // observer calling Resize, waits for the next call instead of disturbing this loop.
    for (const BrowserEvent& event : std::exchange(impl_->events, {})) impl_->Play(event);
    if (impl_->mouseAt) PointerRaycaster::PointerMove(*impl_->mouseAt, kMousePointer);
    impl_->mouseAt.reset();
    return true;  // a page is not closed from inside: it goes away with the game
}

bool Window::displayLost() const { return false; }

void Window::Resize(int width, int height) {
    // The size comes in device pixels and the style wants CSS pixels: 800 at ratio 2 becomes
    // 400px, which UpdateScreen multiplies back to 800 once the queued event is played.
    EM_ASM({
        const canvas = document.getElementById('canvas');
        canvas.style.width = $0 / devicePixelRatio + 'px';
        canvas.style.height = $1 / devicePixelRatio + 'px';
    }, width, height);
    impl_->events.push_back(BrowserEvent::Resize());
}

void Window::Draw() {
    impl_->drawCalls = impl_->renderer->Draw(impl_->builder->scene(), impl_->builder->ui(), impl_->builder->atlas(),
                                             impl_->width, impl_->height);
}

bool Window::Present() {
    impl_->builder->Build();
    // The frame has to be built before it can be compared. A pending redraw skips the comparison.
    if (!impl_->redraw && impl_->builder->SameAsBefore()) return false;  // the page keeps the last picture
    impl_->redraw = false;
    Draw();  // the browser shows it when the frame's callback returns
    return true;
}

void Window::Invalidate() { impl_->redraw = true; }

bool Window::Screenshot(const std::filesystem::path& file) {
    impl_->builder->Build();
    Draw();
    return impl_->renderer->WritePng(impl_->width, impl_->height, file);
}

// The count from the latest Draw, a screenshot's included; it stays as it was when Present skips a
// frame.
int Window::drawCalls() const { return impl_->drawCalls; }

void Window::SetInputObserver(std::function<void(const WindowInput&)> observer) {
    // An empty function turns the observer off, as Tell checks for one.
    impl_->observer = std::move(observer);
}

}  // namespace engine::render
