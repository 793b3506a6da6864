/*
 * Turns a component's enabling, disabling and pointer clicks into events that other code
 * subscribes to through static calls. Enabling sends true, disabling false.
 */
#include "ui_services/CanvasBlocker.hpp"

#include "engine/Context.hpp"

namespace ZUV {

// The handlers live in a State taken from the engine context, so subscribers and all blockers in
// that context share them.
CanvasBlocker::State& CanvasBlocker::state() {
    return engine::Context::Of<State>();
}

void CanvasBlocker::add_OnCanvasLocked(const LockHandler& handler) { state().OnCanvasLocked += handler; }
void CanvasBlocker::remove_OnCanvasLocked(const LockHandler& handler) { state().OnCanvasLocked -= handler; }
void CanvasBlocker::add_OnClick(const engine::Action& handler) { state().OnClick += handler; }
void CanvasBlocker::remove_OnClick(const engine::Action& handler) { state().OnClick -= handler; }

void CanvasBlocker::OnEnable() { state().OnCanvasLocked.Invoke(true); }
void CanvasBlocker::OnDisable() { state().OnCanvasLocked.Invoke(false); }
void CanvasBlocker::OnPointerClick(const engine::PointerEventData&) { state().OnClick.Invoke(); }

}  // namespace ZUV
