#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/Delegate.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "foundation/events/AgentObject.hpp"

namespace ZUV {

/// The framework's frame-routine runner: a persistent agent in the service container whose
/// routines survive scene changes, and a runner bound to the active scene whose routines
/// end when that scene is unloaded. Main thread only.
class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    class Wait;
    class WaitRealtime;

    /// The scene-bound runner, on the object "CoroutineOnScene" of the active scene.
    class ForThisScene : public engine::Component {
    public:
        void OnDestroy() override;
    };

    /// Starts `routine` on the scene-bound runner when `bindOnScene`, else on the persistent
    /// one; its first step runs inside the call.
    static engine::RoutineHandle Start(std::shared_ptr<engine::IEnumerator> routine, bool bindOnScene = false);
    /// Starts a Wait that calls `callback` once `instruction` has been waited out.
    static engine::RoutineHandle Start(engine::Yield instruction, const engine::Action& callback,
                                       bool bindOnScene = true, bool repeating = false);
    static engine::RoutineHandle StartOnScene(std::shared_ptr<engine::IEnumerator> routine) {
        return Start(std::move(routine), true);
    }
    /// Stops a routine on whichever runner runs it; nothing for none.
    static void Stop(engine::RoutineHandle handle);
    static void Stop(const std::shared_ptr<engine::IEnumerator>& routine);
    /// Stops every routine of the scene-bound runner.
    static void StopAllOnScene();
    /// A Wait body that is not started. Obsolete: make a Wait and Start it.
    [[deprecated("make a Wait and Start it")]] static std::shared_ptr<Wait> InstructionCallback(
        engine::Yield instruction, const engine::Action& callback, bool repeating);

private:
    static engine::Ref<ForThisScene>& coroutinesOnScene();
    static ForThisScene& SceneRunner();
};

/// Waits for `instruction` (an engine wait, a nested routine, or none for one frame), then
/// calls `callback`; a repeating Wait then waits again.
class CoroutineHandler::Wait : public engine::IEnumerator {
public:
    Wait(engine::Yield instruction, engine::Action callback, bool repeating);
    /// Waits `delay` real seconds (a WaitRealtime) when `realtime`, else scaled seconds.
    Wait(float delay, engine::Action callback, bool repeating, bool realtime);

    bool MoveNext() override;
    engine::Yield Current() const override { return instruction; }
    void Reset() override;

    engine::Yield instruction;
    engine::Action callback;
    bool repeating = false;
    bool callAction = false;

private:
    void ResetInstruction();
};

/// Waits `delay` seconds of real time, checking once per frame.
class CoroutineHandler::WaitRealtime : public engine::IEnumerator {
public:
    explicit WaitRealtime(float delay);

    bool MoveNext() override;
    engine::Yield Current() const override { return {}; }
    void Reset() override;

    float delay = 0;
    float waitTime = 0;
};

}  // namespace ZUV
