#include "foundation/scheduling/NextFrameCall.hpp"

#include <algorithm>
#include <exception>

#include "engine/Context.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV {
namespace {

// Scene objects may only be made on the thread that runs the frame loop, which is the
// thread that starts the program (and so runs this initializer).
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

// Other threads queue into the context current on the main thread; it is made there first,
// by the agent's start-up or the first main-thread call.
NextFrameCall::State& NextFrameCall::state() { return engine::Context::Of<State>(); }

void NextFrameCall::Add(const engine::Action& action) { Queue(action, false); }

void NextFrameCall::AddOneTimeCall(const engine::Action& action) { Queue(action, true); }

void NextFrameCall::Queue(const engine::Action& action, bool once) {
    if (!action) {
        engine::Log::Error("NextFrameCall Please remove call to empty Action");
        return;
    }
    State& s = state();
    {
        std::lock_guard guard(s.lock);
        if (once && QueuedLocked(action)) return;
        s.queue.push_back(action);
        s.pending.store(true, std::memory_order_release);
    }
    EnsureAgent();
}

bool NextFrameCall::Contains(const engine::Action& action) {
    std::lock_guard guard(state().lock);
    return QueuedLocked(action);
}

bool NextFrameCall::QueuedLocked(const engine::Action& action) {
    const auto& queue = state().queue;
    return std::find(queue.begin(), queue.end(), action) != queue.end();
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&NextFrameCall::SavePrefsNow); }

void NextFrameCall::SavePrefsNow() { engine::Prefs::Save(); }

// Off the main thread the action just waits in the queue: the next main-thread Add, or
// the agent's run, picks it up.
void NextFrameCall::EnsureAgent() {
    if (std::this_thread::get_id() != kMainThread) return;
    try {
        CheckAgent();
    } catch (...) {
        Utils::LogCurrentException("NextFrameCall");
    }
}

void NextFrameCall::RunPending() {
    State& s = state();
    if (s.running) return;
    {
        std::lock_guard guard(s.lock);
        // Swapping keeps both lists' storage, so nothing is allocated per frame.
        std::swap(s.queue, s.buffer);
        s.pending.store(false, std::memory_order_relaxed);
    }
    s.running = true;
    for (std::size_t i = 0; i < s.buffer.size(); ++i) {
        try {
            s.buffer[i]();
        } catch (...) {
            Utils::LogCurrentException("NextFrameCall");
        }
    }
    s.buffer.clear();
    s.running = false;
}

}  // namespace ZUV
