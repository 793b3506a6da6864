#include "platform/ads/CallbackWorker.hpp"

#include <utility>

namespace platform::ads {

CallbackWorker::~CallbackWorker() {
    if (worker_.joinable()) worker_.join();
}

void CallbackWorker::Queue(std::function<void()> callback) { queued_.push_back(std::move(callback)); }

void CallbackWorker::Start() {
    Wait();
    if (queued_.empty()) return;
    worker_ = std::thread([this, batch = std::exchange(queued_, {})] {
        for (const auto& callback : batch) {
            try {
                callback();
            } catch (...) {
                if (!failure_) failure_ = std::current_exception();
            }
        }
    });
}

void CallbackWorker::Wait() {
    if (worker_.joinable()) worker_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace platform::ads
