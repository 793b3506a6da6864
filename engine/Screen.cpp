/*
 * Holds the state of a simulated device screen and answers the static Screen calls from it. The
 * state belongs to the current Context, so every accessor reads or writes through CurrentScreen().
 * Orientation changes come in two ways: scripts fix one with set_orientation, while the device
 * reports turns through DeviceTurned, which counts only under auto-rotation. Both end in Turn,
 * which keeps size and safe area in step with the orientation, whereas SetResolution works the
 * other way and derives the orientation from the size.
 */
#include "engine/Screen.hpp"

#include <utility>

#include "engine/Context.hpp"

namespace engine {
namespace {

// The defaults agree with each other: a portrait size, a portrait orientation and a safe area
// covering the whole screen. Code that changes one of them must keep the others in step.
struct ScreenState {
    int width = 1080, height = 1920;
    float dpi = 440;
    ScreenOrientation current = ScreenOrientation::Portrait;
    bool autoRotation = false;
    bool toPortrait = true, toPortraitUpsideDown = true, toLandscapeLeft = true, toLandscapeRight = true;
    Rect safeArea{0, 0, 1080, 1920};
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& CurrentScreen() {
    return Context::Of<ScreenState>();
}

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

bool Allowed(ScreenOrientation o) {
    const auto& s = CurrentScreen();
    switch (o) {
        case ScreenOrientation::Portrait: return s.toPortrait;
        case ScreenOrientation::PortraitUpsideDown: return s.toPortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft: return s.toLandscapeLeft;
        case ScreenOrientation::LandscapeRight: return s.toLandscapeRight;
        // AutoRotation lands here, so DeviceTurned can never store it as the current orientation.
        default: return false;
    }
}

// Turning between portrait and landscape swaps the screen's sides.
void Turn(ScreenOrientation o) {
    auto& s = CurrentScreen();
    // Turning between the two portraits, or the two landscapes, changes neither size nor safe
    // area.
    if (IsLandscape(o) != IsLandscape(s.current)) {
        std::swap(s.width, s.height);
        // The axes are swapped, not rotated: {0, 100, 1080, 1700} becomes {100, 0, 1700, 1080}.
        s.safeArea = {s.safeArea.y, s.safeArea.x, s.safeArea.height, s.safeArea.width};
    }
    s.current = o;
}

}  // namespace

int Screen::width() { return CurrentScreen().width; }
int Screen::height() { return CurrentScreen().height; }
float Screen::dpi() { return CurrentScreen().dpi; }
ScreenOrientation Screen::orientation() { return CurrentScreen().current; }

void Screen::set_orientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::AutoRotation) {
        // The screen keeps its present orientation until the device next reports a turn.
        CurrentScreen().autoRotation = true;
        return;
    }
    // A fixed orientation ends auto-rotation and is applied even if its autorotate flag is off;
    // those flags limit only DeviceTurned.
    CurrentScreen().autoRotation = false;
    Turn(orientation);
}

bool Screen::autoRotation() { return CurrentScreen().autoRotation; }
bool Screen::autorotateToPortrait() { return CurrentScreen().toPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return CurrentScreen().toPortraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return CurrentScreen().toLandscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return CurrentScreen().toLandscapeRight; }
// Clearing a flag does not turn a screen already in that orientation; it only stops later turns
// into it.
void Screen::set_autorotateToPortrait(bool allowed) { CurrentScreen().toPortrait = allowed; }
void Screen::set_autorotateToPortraitUpsideDown(bool allowed) { CurrentScreen().toPortraitUpsideDown = allowed; }
void Screen::set_autorotateToLandscapeLeft(bool allowed) { CurrentScreen().toLandscapeLeft = allowed; }
void Screen::set_autorotateToLandscapeRight(bool allowed) { CurrentScreen().toLandscapeRight = allowed; }
Rect Screen::safeArea() { return CurrentScreen().safeArea; }
void Screen::set_safeArea(Rect area) { CurrentScreen().safeArea = area; }
int Screen::sleepTimeout() { return CurrentScreen().sleepTimeout; }
void Screen::set_sleepTimeout(int timeout) { CurrentScreen().sleepTimeout = timeout; }

void Screen::SetResolution(int width, int height) {
    auto& s = CurrentScreen();
    s.width = width;
    s.height = height;
    s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Assigned directly, since Turn would swap the sides just set. 1920 x 1080 on a portrait
    // screen gives LandscapeLeft, a screen already in either landscape keeps it, and a square
    // counts as portrait.
    if (IsLandscape(s.current) != (width > height))
        s.current = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::set_dpi(float dpi) { CurrentScreen().dpi = dpi; }

void Screen::DeviceTurned(ScreenOrientation orientation) {
    if (CurrentScreen().autoRotation && Allowed(orientation)) Turn(orientation);
}

}  // namespace engine
