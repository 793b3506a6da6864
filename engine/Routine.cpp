/*
 * Holds the out-of-line parts of frame routines: error capture, final reset, teardown and
 * hand-over.
 */
#include "engine/Routine.hpp"

#include "engine/PoolAllocator.hpp"
#include "engine/World.hpp"

namespace engine {

bool RoutineHandle::IsRunning() const { return World::Get().routines().IsRunning(*this); }

void Coroutine::promise_type::unhandled_exception() { Box().error = std::current_exception(); }

void Coroutine::promise_type::Finish() noexcept {
    // The scheduler's quick path trusts this flag after a resume, so one left true would hide that
    // the body ended.
    oneFrame = false;
    if (outcome) outcome->wait = std::monostate{};
}

Coroutine::~Coroutine() {
    if (!handle_) return;
    delete std::exchange(handle_.promise().outcome, nullptr);
    handle_.destroy();
}

std::shared_ptr<IEnumerator> Coroutine::Share() && {
    if (!handle_) return nullptr;
    return MakePooledShared<Coroutine>(std::move(*this));
}

}  // namespace engine
