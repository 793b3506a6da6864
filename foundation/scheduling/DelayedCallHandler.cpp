/*
 * Turns a callback and a delay into a routine started on CoroutineHandler, whose handle goes back
 * to the caller for StopDelayedCall. The two DelayedCall forms pair a wait instruction with the
 * callback, while Invoke and InvokeRepeating build a CoroutineHandler::Wait that carries the
 * callback itself. Invoke alone can bypass the routines, handing a very short delay to
 * NextFrameCall.
 */
#include "foundation/scheduling/DelayedCallHandler.hpp"

#include <memory>

#include "engine/Exception.hpp"
#include "engine/Time.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"

namespace ZUV {

engine::RoutineHandle DelayedCallHandler::DelayedCall(const engine::Action& callback, float t, bool undestroyable) {
    // The last argument of Start has the opposite sense to `undestroyable`, hence the negation
    // here and in the other starts.
    return CoroutineHandler::Start(engine::WaitForSecondsRealtime{t}, callback, !undestroyable);
}

engine::RoutineHandle DelayedCallHandler::DelayedCallScaled(const engine::Action& callback, float t,
                                                            bool undestroyable) {
    return CoroutineHandler::Start(engine::WaitForSeconds{t}, callback, !undestroyable);
}

void DelayedCallHandler::StopDelayedCall(engine::RoutineHandle handle) { CoroutineHandler::Stop(handle); }

engine::RoutineHandle DelayedCallHandler::Invoke(const void*, const engine::Action& callback, float time,
                                                 bool realtime, bool undestroyable) {
    if (!callback) throw engine::ArgumentNullException("callback");
    // Before the first frame the frame time is 0, and a zero delay still means the next frame.
    if (time <= 0 || time < engine::Time::deltaTime()) {
        // With a frame time of 0.016, a delay of 0.01 lands here and 0.02 starts a routine. The
        // empty handle means the caller has nothing to stop the call with.
        NextFrameCall::Add(callback);
        return {};
    }
    // The third Wait argument selects repetition: false here for a single call, true in
    // InvokeRepeating.
    return CoroutineHandler::Start(std::make_shared<CoroutineHandler::Wait>(time, callback, false, realtime),
                                   !undestroyable);
}

engine::RoutineHandle DelayedCallHandler::InvokeRepeating(const void*, const engine::Action& callback,
                                                          float repeat_rate, bool realtime, bool undestroyable) {
    if (!callback) throw engine::ArgumentNullException("callback");
    if (repeat_rate <= 0) throw engine::ArgumentException("cannot be zero", "repeat_rate");
    return CoroutineHandler::Start(std::make_shared<CoroutineHandler::Wait>(repeat_rate, callback, true, realtime),
                                   !undestroyable);
}

}  // namespace ZUV
