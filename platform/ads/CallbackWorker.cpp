/*
 * Runs queued callbacks in batches: Start moves the queue into started_ for the worker, and Wait
 * joins that thread before the main thread touches the batch again.
 */
#include "platform/ads/CallbackWorker.hpp"

#include <utility>

namespace platform::ads {

CallbackWorker::~CallbackWorker() {
    if (worker_.joinable()) worker_.join();
}

void CallbackWorker::Queue(std::function<void()> callback) { queued_.push_back(std::move(callback)); }

void CallbackWorker::Start() {
    // The previous batch must end before started_ is overwritten; if it failed, this throws and
    // the queue is kept.
    Wait();
    if (queued_.empty()) return;
    started_ = std::exchange(queued_, {});
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] { RunStarted(); });
#endif
}

void CallbackWorker::RunStarted() {
    for (const auto& callback : started_) {
        try {
            callback();
        } catch (...) {
            // The first failure of a batch is kept, later ones are dropped.
            if (!failure_) failure_ = std::current_exception();
        }
    }
    started_.clear();
}

void CallbackWorker::Wait() {
#ifdef __EMSCRIPTEN__
    RunStarted();  // the browser has no threads: the batch runs here, on the main thread
#else
    if (worker_.joinable()) worker_.join();
#endif
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace platform::ads
