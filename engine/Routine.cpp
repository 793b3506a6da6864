/*
 * Resumes a coroutine one step at a time and asks the world whether a routine still runs.
 */
#include "engine/Routine.hpp"

#include "engine/World.hpp"

namespace engine {

bool RoutineHandle::IsRunning() const { return World::Get().routines().IsRunning(*this); }

bool Coroutine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    // The exchange clears the stored error, so it is thrown once.
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
}

}  // namespace engine
