#pragma once

#include "engine/Delegate.hpp"
#include "foundation/events/AgentObject.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV {

/// Raises an event when the screen turns between portrait and landscape. An agent in the
/// service container, enabled only while it has subscribers. Main thread only.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    /// Subscribes, making and enabling the agent, only when the application may turn both to a
    /// landscape and to a portrait orientation; otherwise the subscription is ignored.
    static void add_OnOrientationChanged(const engine::Action& handler);
    /// Unsubscribes; the last one leaving disables the agent.
    static void remove_OnOrientationChanged(const engine::Action& handler);
    /// The orientation the agent saw last was landscape (makes the agent when missing).
    static bool IsLandscape();
    /// The screen is now in landscape left or landscape right.
    static bool CheckLandscapeOrientation();

    void Awake() override;
    void Update() override;

    /// The orientation seen last was landscape.
    bool landscape = false;

private:
    static SafeEvent<void()>& changed();
    /// Auto-rotation may reach a landscape and a portrait orientation.
    static bool MayTurnBothWays();
};

}  // namespace ZUV
