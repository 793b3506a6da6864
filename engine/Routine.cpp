#include "engine/Routine.hpp"

#include "engine/World.hpp"

namespace engine {

bool RoutineHandle::IsRunning() const { return World::Get().routines().IsRunning(*this); }

bool Coroutine::promise_type::MoveNext() {
    const auto handle = Handle();
    if (handle.done()) return false;
    handle.resume();
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
    return !handle.done();
}

// One frame waits, the most common, move nothing.
bool Coroutine::promise_type::Advance(Yield& next) {
    if (!promise_type::MoveNext()) return false;
    if (current.index() != 0 || next.index() != 0) next = std::move(current);
    return true;
}

std::shared_ptr<IEnumerator> Coroutine::Share() && {
    if (!handle_) return nullptr;
    promise_type& promise = std::exchange(handle_, {}).promise();
    return std::shared_ptr<IEnumerator>(&promise, [](IEnumerator* body) {
        static_cast<promise_type*>(body)->Handle().destroy();
    });
}

}  // namespace engine
