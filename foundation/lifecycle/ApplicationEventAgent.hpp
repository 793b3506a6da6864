#pragma once

#include "engine/Delegate.hpp"
#include "foundation/events/AgentObject.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV {

/// Turns the system's application hooks (pause, focus, quit) into framework events. An agent
/// in the service container, made by the first subscription. Main thread only.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    using BoolHandler = engine::Delegate<void(bool)>;

    /// Makes sure the agent exists, then subscribes to the system's pause (true) and resume.
    static void add_OnPause(const BoolHandler& handler);
    static void remove_OnPause(const BoolHandler& handler);
    /// Makes sure the agent exists, then subscribes to focus gained (true) and lost.
    static void add_OnFocus(const BoolHandler& handler);
    static void remove_OnFocus(const BoolHandler& handler);
    /// Makes sure the agent exists, then subscribes to quitting; the preferences store is
    /// written after the subscribers have run.
    static void add_OnQuit(const engine::Action& handler);
    static void remove_OnQuit(const engine::Action& handler);

    /// Makes the agent when missing, except in the development editor while not playing.
    static void CheckAgent();

    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    struct State {
        SafeEvent<void(bool)> applicationPause;
        SafeEvent<void(bool)> applicationFocus;
        SafeEvent<void()> applicationQuit;
    };
    static State& state();
};

}  // namespace ZUV
