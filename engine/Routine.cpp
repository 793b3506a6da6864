#include "engine/Routine.hpp"

#include "engine/World.hpp"

namespace engine {

bool RoutineHandle::IsRunning() const { return World::Get().routines().IsRunning(*this); }

bool Coroutine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return !handle_.done();
}

// One frame waits, the most common, move nothing.
bool Coroutine::Advance(Yield& next) {
    if (!Coroutine::MoveNext()) return false;
    Yield& current = handle_.promise().current;
    if (current.index() != 0 || next.index() != 0) next = std::move(current);
    return true;
}

}  // namespace engine
