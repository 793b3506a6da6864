#pragma once

#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace platform::ads {

/// Runs the SDK's callbacks on a thread of its own, as SDKs that call back off the main thread
/// do: the callbacks queued during a frame run on the worker while the frame goes on, and the
/// frame's end waits for them, so that a run stays deterministic. Without threads (the browser)
/// the frame's end runs them itself, in the same order. Main thread only, apart from
/// the callbacks themselves.
class CallbackWorker {
public:
    CallbackWorker() = default;
    CallbackWorker(const CallbackWorker&) = delete;
    CallbackWorker& operator=(const CallbackWorker&) = delete;
    /// Waits for the callbacks in flight.
    ~CallbackWorker();

    /// Queues `callback` for the next Start.
    void Queue(std::function<void()> callback);
    /// Runs what was queued since the last Start on the worker (after waiting for that one).
    void Start();
    /// Waits until the worker has run its callbacks; a callback's failure is rethrown here,
    /// the callbacks after it still ran.
    void Wait();

private:
    void RunStarted();

    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> started_;
    std::thread worker_;
    std::exception_ptr failure_;
};

}  // namespace platform::ads
