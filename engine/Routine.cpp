#include "engine/Routine.hpp"

#include "engine/World.hpp"

namespace engine {

bool RoutineHandle::IsRunning() const { return World::Get().routines().IsRunning(*this); }

std::shared_ptr<IEnumerator> Coroutine::Share() && {
    if (!handle_) return nullptr;
    return std::make_shared<Coroutine>(std::move(*this));
}

}  // namespace engine
