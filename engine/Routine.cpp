#include "engine/Routine.hpp"

#include "engine/World.hpp"

namespace engine {

bool RoutineHandle::IsRunning() const { return World::Get().routines().IsRunning(*this); }

std::shared_ptr<IEnumerator> Coroutine::Share() && {
    if (!handle_) return nullptr;
    promise_type& promise = std::exchange(handle_, {}).promise();
    return std::shared_ptr<IEnumerator>(&promise, [](IEnumerator* body) {
        static_cast<promise_type*>(body)->Handle().destroy();
    });
}

}  // namespace engine
