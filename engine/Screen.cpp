#include "engine/Screen.hpp"

#include <utility>

#include "engine/Context.hpp"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080, height = 1920;
    float dpi = 440;
    ScreenOrientation current = ScreenOrientation::Portrait;
    bool autoRotation = false;
    bool toPortrait = true, toPortraitUpsideDown = true, toLandscapeLeft = true, toLandscapeRight = true;
    Rect safeArea{0, 0, 1080, 1920};
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    return Context::Of<ScreenState>();
}

bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

bool Allowed(ScreenOrientation o) {
    const auto& s = State();
    switch (o) {
        case ScreenOrientation::Portrait: return s.toPortrait;
        case ScreenOrientation::PortraitUpsideDown: return s.toPortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft: return s.toLandscapeLeft;
        case ScreenOrientation::LandscapeRight: return s.toLandscapeRight;
        default: return false;
    }
}

// Turning between portrait and landscape swaps the screen's sides.
void Turn(ScreenOrientation o) {
    auto& s = State();
    if (IsLandscape(o) != IsLandscape(s.current)) {
        std::swap(s.width, s.height);
        s.safeArea = {s.safeArea.y, s.safeArea.x, s.safeArea.height, s.safeArea.width};
    }
    s.current = o;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
ScreenOrientation Screen::orientation() { return State().current; }

void Screen::set_orientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::AutoRotation) {
        State().autoRotation = true;
        return;
    }
    State().autoRotation = false;
    Turn(orientation);
}

bool Screen::autoRotation() { return State().autoRotation; }
bool Screen::autorotateToPortrait() { return State().toPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return State().toPortraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return State().toLandscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return State().toLandscapeRight; }
void Screen::set_autorotateToPortrait(bool allowed) { State().toPortrait = allowed; }
void Screen::set_autorotateToPortraitUpsideDown(bool allowed) { State().toPortraitUpsideDown = allowed; }
void Screen::set_autorotateToLandscapeLeft(bool allowed) { State().toLandscapeLeft = allowed; }
void Screen::set_autorotateToLandscapeRight(bool allowed) { State().toLandscapeRight = allowed; }
Rect Screen::safeArea() { return State().safeArea; }
void Screen::set_safeArea(Rect area) { State().safeArea = area; }
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::set_sleepTimeout(int timeout) { State().sleepTimeout = timeout; }

void Screen::SetResolution(int width, int height) {
    auto& s = State();
    s.width = width;
    s.height = height;
    s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (IsLandscape(s.current) != (width > height))
        s.current = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::set_dpi(float dpi) { State().dpi = dpi; }

void Screen::DeviceTurned(ScreenOrientation orientation) {
    if (State().autoRotation && Allowed(orientation)) Turn(orientation);
}

}  // namespace engine
