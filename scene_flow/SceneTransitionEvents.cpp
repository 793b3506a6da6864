/*
 * Holds the subscribers of three notifications and passes each one on to them. Adding and removing
 * edit the lists in one shared state object, and the other methods fire them. Two of the lists are
 * SafeEvents, while load progress uses a plain vector whose copying and exception handling are
 * done here.
 */
#include "scene_flow/SceneTransitionEvents.hpp"

#include <algorithm>
#include <vector>

#include "engine/Context.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "scene_flow/SceneLoaderLog.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

struct SceneTransitionEventsState {
    SafeEvent<void()> screenObscured;
    SafeEvent<void(const std::string&)> simulatedScreen;
    /// A plain event, not a SafeEvent: a throwing handler stays subscribed.
    std::vector<SceneTransitionEvents::ProgressHandler> OnLoadProgressChange;
};

SceneTransitionEventsState& sceneTransitionEventsState() { return engine::Context::Of<SceneTransitionEventsState>(); }

}  // namespace

void SceneTransitionEvents::add_OnScreenObscured(const engine::Action& handler) { sceneTransitionEventsState().screenObscured += handler; }
void SceneTransitionEvents::remove_OnScreenObscured(const engine::Action& handler) {
    sceneTransitionEventsState().screenObscured -= handler;
}

void SceneTransitionEvents::ScreenObscured() {
    Log("Call Screen Obscured event");
    sceneTransitionEventsState().screenObscured.Invoke();
}

void SceneTransitionEvents::add_OnLoadProgressChange(const ProgressHandler& handler) {
    // Empty handlers are not stored, so the loop in ChangeLoadProgress need not test for them. The
    // same handler added twice is called twice.
    if (handler) sceneTransitionEventsState().OnLoadProgressChange.push_back(handler);
}

void SceneTransitionEvents::remove_OnLoadProgressChange(const ProgressHandler& handler) {
    auto& handlers = sceneTransitionEventsState().OnLoadProgressChange;
    // Takes off one matching entry, the earliest; a handler that was not added is ignored.
    if (auto it = std::find(handlers.begin(), handlers.end(), handler); it != handlers.end()) handlers.erase(it);
}

void SceneTransitionEvents::ChangeLoadProgress(float percent) {
    if (sceneTransitionEventsState().OnLoadProgressChange.empty()) return;
    // A copy, so that handlers may unsubscribe while being told.
    const auto handlers = sceneTransitionEventsState().OnLoadProgressChange;
    // The guard is around the whole loop: if the second of three handlers throws, the third misses
    // this report, but all three stay listed for the next. A handler unsubscribed during the
    // report is still called from the copy if its turn has not come.
    try {
        for (const auto& handler : handlers) handler(percent);
    } catch (...) {
        Failure("OnLoadProgressChange");
    }
}

void SceneTransitionEvents::add_OnSimulatedScreen(const ScreenHandler& handler) { sceneTransitionEventsState().simulatedScreen += handler; }
void SceneTransitionEvents::remove_OnSimulatedScreen(const ScreenHandler& handler) {
    sceneTransitionEventsState().simulatedScreen -= handler;
}
void SceneTransitionEvents::SimulatedScreenShown(const std::string& screen) { sceneTransitionEventsState().simulatedScreen.Invoke(screen); }

}  // namespace ZUV::SceneManagement
