/*
 * Runs completion handlers once, when the work finishes or at once if it has.
 */
#include "engine/AsyncOperation.hpp"

namespace engine {

void AsyncOperation::add_completed(Delegate<void(AsyncOperation&)> handler) {
    if (!handler) return;
    if (done_) handler(*this);
    else completed_.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the handlers run, so one added from inside a handler runs at once.
    done_ = true;
    progress_ = 1;
    auto handlers = std::move(completed_);
    for (auto& handler : handlers) handler(*this);
}

}  // namespace engine
