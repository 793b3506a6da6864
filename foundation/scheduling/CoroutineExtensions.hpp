#pragma once

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"

namespace ZUV {

/// Chaining helpers on routine handles.
class CoroutineExtensions {
public:
    /// Stops the routine.
    static void Kill(engine::RoutineHandle handle) { CoroutineHandler::Stop(handle); }
    /// Calls `complete` once the routine has ended.
    static engine::RoutineHandle OnComplete(engine::RoutineHandle handle, const engine::Action& complete,
                                            bool bindOnScene = true) {
        return CoroutineHandler::Start(handle, complete, bindOnScene, false);
    }
};

}  // namespace ZUV
