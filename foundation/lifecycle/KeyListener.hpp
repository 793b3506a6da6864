#pragma once

#include <vector>

#include "engine/Delegate.hpp"
#include "engine/KeyCode.hpp"
#include "foundation/events/AgentObject.hpp"
#include "foundation/events/SafeEvent.hpp"

namespace ZUV {

/// Raises an event for every watched key that goes down (above all the escape key, which is
/// also the phone's back button), except during a scene change. An agent in the service
/// container, enabled only while it has keys and subscribers. Main thread only.
class KeyListener : public AgentObject<KeyListener> {
public:
    using KeyHandler = engine::Delegate<void(engine::KeyCode)>;

    /// Makes sure the agent exists, subscribes, and enables the agent. Every subscriber
    /// receives every watched key and filters for its own.
    static void add_OnKeyPressed(const KeyHandler& handler);
    /// Unsubscribes; the last one leaving disables the agent.
    static void remove_OnKeyPressed(const KeyHandler& handler);
    /// Watches `key` (once, however often added) and subscribes `on_pressed` when given.
    static void AddKey(engine::KeyCode key, const KeyHandler& on_pressed = nullptr);
    /// Stops watching `key`; an emptied list disables the agent.
    static void RemoveKey(engine::KeyCode key);
    /// The watched keys, in the order they were added (initially only the escape key).
    static const std::vector<engine::KeyCode>& keys_to_check();
    /// Tells whether a scene change is in progress; the framework's registration sets it from
    /// the scene loader. While none is set, keys are always heard.
    static void set_isLoadingLevel(const engine::Delegate<bool()>& check);

    void Awake() override;
    void Update() override;

private:
    struct State {
        std::vector<engine::KeyCode> keys_to_check{engine::KeyCode::Escape};
        SafeEvent<void(engine::KeyCode)> on_key_pressed;
        engine::Delegate<bool()> is_loading_level;
    };
    static State& state();
    static void SetAgentEnabled(bool enabled);
    static bool IsListed(engine::KeyCode key);
};

}  // namespace ZUV
