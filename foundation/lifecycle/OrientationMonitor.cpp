/*
 * Compares the screen's orientation each frame with the one last seen and raises an event when it
 * passes between landscape and portrait. The subscribers are kept in context state, and the agent
 * holds the last orientation.
 */
#include "foundation/lifecycle/OrientationMonitor.hpp"

#include "engine/Context.hpp"
#include "engine/Screen.hpp"

namespace ZUV {

using engine::Screen;
using engine::ScreenOrientation;

namespace {

// The subscribers belong to the run, not to the process.
struct OrientationMonitorState {
    SafeEvent<void()> changed;
};

}  // namespace

SafeEvent<void()>& OrientationMonitor::changed() { return engine::Context::Of<OrientationMonitorState>().changed; }

bool OrientationMonitor::MayTurnBothWays() {
    // Landscape left with portrait passes; both landscapes without a portrait fail, as no change
    // could ever be reported.
    return (Screen::autorotateToLandscapeLeft() || Screen::autorotateToLandscapeRight()) &&
           (Screen::autorotateToPortrait() || Screen::autorotateToPortraitUpsideDown());
}

void OrientationMonitor::add_OnOrientationChanged(const engine::Action& handler) {
    if (!MayTurnBothWays()) return;
    CheckAgent();
    Instance()->set_enabled(true);
    changed() += handler;
}

void OrientationMonitor::remove_OnOrientationChanged(const engine::Action& handler) {
    SafeEvent<void()>& event = changed();
    // An event never subscribed to has nothing to remove, so the agent is not touched.
    if (!event.exists()) return;
    event -= handler;
    if (!event && Instance()) Instance()->set_enabled(false);
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return Instance()->landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    const ScreenOrientation now = Screen::orientation();
    return now == ScreenOrientation::LandscapeLeft || now == ScreenOrientation::LandscapeRight;
}

void OrientationMonitor::Awake() {
    AgentObject::Awake();
    if (Instance() != this) return;
    // Without this starting value, an application launched in landscape would report a turn on its
    // first update.
    landscape = CheckLandscapeOrientation();
    if (!changed()) set_enabled(false);
}

void OrientationMonitor::Update() {
    if (!changed() || CheckLandscapeOrientation() == landscape) return;
    // Flipped before the call, so handlers asking IsLandscape get the new orientation. Landscape
    // left to landscape right does not get here.
    landscape = !landscape;
    changed().Invoke();
}

}  // namespace ZUV
