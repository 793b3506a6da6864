#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Delegate.hpp"
#include "foundation/events/AgentObject.hpp"

namespace ZUV {

/// Runs parameterless actions on the main thread at the next frame, in the order they were
/// queued. Add, AddOneTimeCall and Contains may be called from any thread; everything
/// else runs on the main thread.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    /// Queues `action` for the next frame; a none action is refused with an error.
    static void Add(const engine::Action& action);
    /// Queues `action` unless an equal action is already queued.
    static void AddOneTimeCall(const engine::Action& action);
    /// An equal action is queued.
    static bool Contains(const engine::Action& action);
    /// Saves the preferences store once on the next frame, however often it is asked.
    static void SavePrefs();

    /// Runs what was queued before this call; costs one flag test when nothing is queued.
    static void RunQueued() {
        if (state().pending.load(std::memory_order_acquire)) RunPending();
    }

    void Update() override { RunQueued(); }

private:
    struct State {
        std::recursive_mutex lock;
        std::vector<engine::Action> queue;
        std::vector<engine::Action> buffer;
        bool running = false;
        std::atomic<bool> pending{false};
        State() {
            queue.reserve(8);
            buffer.reserve(8);
        }
    };
    static State& state();
    static void RunPending();
    static void Queue(const engine::Action& action, bool once);
    static bool QueuedLocked(const engine::Action& action);
    static void EnsureAgent();
    static void SavePrefsNow();
};

}  // namespace ZUV
