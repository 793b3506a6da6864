#pragma once

#include "engine/Component.hpp"
#include "engine/Delegate.hpp"
#include "engine/Input.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV {

/// A blocking layer that announces, class-wide, when it is switched on or off and when it is
/// tapped. Several blockers share the events; nothing counts them. Main thread only.
class CanvasBlocker : public engine::Component, public engine::IPointerClickHandler {
public:
    using LockHandler = engine::Delegate<void(bool)>;

    /// Told true when a blocker is enabled, false when one is disabled.
    static void add_OnCanvasLocked(const LockHandler& handler);
    static void remove_OnCanvasLocked(const LockHandler& handler);
    /// Told about every tap on a blocker.
    static void add_OnClick(const engine::Action& handler);
    static void remove_OnClick(const engine::Action& handler);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

private:
    struct State {
        SafeEvent<void(bool)> OnCanvasLocked;
        SafeEvent<void()> OnClick;
    };
    static State& state();
};

}  // namespace ZUV
