#pragma once

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"

namespace ZUV {

/// Delayed and repeating calls on the frame-routine runners. `undestroyable` runs the wait
/// on the persistent runner; otherwise on the scene-bound one, so the call is dropped when
/// the active scene is unloaded. Main thread only.
class DelayedCallHandler {
public:
    /// Calls `callback` once after `t` real seconds.
    static engine::RoutineHandle DelayedCall(const engine::Action& callback, float t, bool undestroyable = true);
    /// Calls `callback` once after `t` scaled seconds.
    static engine::RoutineHandle DelayedCallScaled(const engine::Action& callback, float t,
                                                   bool undestroyable = true);
    static void StopDelayedCall(engine::RoutineHandle handle);

    /// Calls `callback` once after `time` seconds; a time shorter than this frame runs it at
    /// the next frame through NextFrameCall and gives no handle. `any` is the caller and is
    /// not used. Throws ArgumentNullException for a none callback.
    static engine::RoutineHandle Invoke(const void* any, const engine::Action& callback, float time,
                                        bool realtime = false, bool undestroyable = false);
    /// Calls `callback` every `repeat_rate` seconds until stopped. Throws
    /// ArgumentNullException for a none callback, ArgumentException for a rate of 0 or less.
    static engine::RoutineHandle InvokeRepeating(const void* any, const engine::Action& callback, float repeat_rate,
                                                 bool realtime = false, bool undestroyable = false);
};

}  // namespace ZUV
