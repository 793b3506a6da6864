/*
 * Forwards the engine's pause, focus and quit hooks to three handler lists. The lists sit in
 * context state rather than in the agent, so unsubscribing needs no agent and subscriptions
 * outlast one that is destroyed. Subscribing first makes sure an agent is there to receive the
 * hooks.
 */
#include "foundation/lifecycle/ApplicationEventAgent.hpp"

#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "foundation/settings/EditorBridge.hpp"

namespace ZUV {

ApplicationEventAgent::State& ApplicationEventAgent::state() {
    return engine::Context::Of<State>();
}

void ApplicationEventAgent::CheckAgent() {
    // In the editor outside play mode no agent is made, yet the callers still file their handler.
    if (EditorBridge::isEditor() && !EditorBridge::isPlaying()) return;
    AgentObject::CheckAgent();
}

void ApplicationEventAgent::add_OnPause(const BoolHandler& handler) {
    CheckAgent();
    state().applicationPause += handler;
}
void ApplicationEventAgent::remove_OnPause(const BoolHandler& handler) { state().applicationPause -= handler; }

void ApplicationEventAgent::add_OnFocus(const BoolHandler& handler) {
    CheckAgent();
    state().applicationFocus += handler;
}
void ApplicationEventAgent::remove_OnFocus(const BoolHandler& handler) { state().applicationFocus -= handler; }

void ApplicationEventAgent::add_OnQuit(const engine::Action& handler) {
    CheckAgent();
    state().applicationQuit += handler;
}
void ApplicationEventAgent::remove_OnQuit(const engine::Action& handler) { state().applicationQuit -= handler; }

void ApplicationEventAgent::OnApplicationPause(bool pause) { state().applicationPause.Invoke(pause); }

void ApplicationEventAgent::OnApplicationFocus(bool focus) { state().applicationFocus.Invoke(focus); }

void ApplicationEventAgent::OnApplicationQuit() {
    state().applicationQuit.Invoke();
    // Comes last so that preferences written by quit handlers are saved; a throwing handler is
    // caught by the event and cannot prevent it.
    engine::Prefs::Save();
}

}  // namespace ZUV
