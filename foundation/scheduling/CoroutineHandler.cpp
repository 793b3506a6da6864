/*
 * Runs routines on one of two runners and supplies the wait bodies used for delayed callbacks. A
 * callback start wraps its instruction in a Wait, which then takes the same path as any other
 * routine. The scene runner is created on first use and its reference is kept per engine context,
 * while the persistent one is the agent instance. Stopping looks at both runners, since a handle
 * is not sorted by where it was started.
 */
#include "foundation/scheduling/CoroutineHandler.hpp"

#include <exception>

#include "engine/Context.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "foundation/utils/Utils.hpp"

namespace ZUV {

engine::Ref<CoroutineHandler::ForThisScene>& CoroutineHandler::coroutinesOnScene() {
    struct Runner {
        engine::Ref<ForThisScene> onScene;
    };
    return engine::Context::Of<Runner>().onScene;
}

void CoroutineHandler::ForThisScene::OnDestroy() {
    // Clears the shared reference only if it still names this runner; a runner created since for
    // another scene would otherwise be forgotten while its routines run.
    if (coroutinesOnScene().get() == this) coroutinesOnScene() = nullptr;
}

CoroutineHandler::ForThisScene& CoroutineHandler::SceneRunner() {
    auto& runner = coroutinesOnScene();
    if (!runner) runner = engine::SceneObject::Create("CoroutineOnScene")->AddComponent<ForThisScene>();
    return *runner;
}

engine::RoutineHandle CoroutineHandler::Start(std::shared_ptr<engine::IEnumerator> routine, bool bindOnScene) {
    if (bindOnScene) return SceneRunner().StartRoutine(std::move(routine));
    // Must come before Instance() is dereferenced, because the agent may not exist yet.
    CheckAgent();
    return Instance()->StartRoutine(std::move(routine));
}

engine::RoutineHandle CoroutineHandler::Start(engine::Yield instruction, const engine::Action& callback,
                                              bool bindOnScene, bool repeating) {
    return Start(std::make_shared<Wait>(std::move(instruction), callback, repeating), bindOnScene);
}

void CoroutineHandler::Stop(engine::RoutineHandle handle) {
    if (!handle) return;
    if (CoroutineHandler* agent = Instance()) agent->StopRoutine(handle);
    // Reads the reference directly instead of calling SceneRunner(), so that stopping a routine
    // never creates a runner.
    if (ForThisScene* runner = coroutinesOnScene().get()) runner->StopRoutine(handle);
}

void CoroutineHandler::Stop(const std::shared_ptr<engine::IEnumerator>& routine) {
    if (!routine) return;
    if (CoroutineHandler* agent = Instance()) agent->StopRoutine(routine);
    if (ForThisScene* runner = coroutinesOnScene().get()) runner->StopRoutine(routine);
}

void CoroutineHandler::StopAllOnScene() {
    if (ForThisScene* runner = coroutinesOnScene().get()) runner->StopAllRoutines();
}

std::shared_ptr<CoroutineHandler::Wait> CoroutineHandler::InstructionCallback(engine::Yield instruction,
                                                                              const engine::Action& callback,
                                                                              bool repeating) {
    return std::make_shared<Wait>(std::move(instruction), callback, repeating);
}

CoroutineHandler::Wait::Wait(engine::Yield instruction, engine::Action callback, bool repeating)
    : instruction(std::move(instruction)), callback(std::move(callback)), repeating(repeating) {}

CoroutineHandler::Wait::Wait(float delay, engine::Action callback, bool repeating, bool realtime)
    : Wait(realtime ? engine::Yield(std::make_shared<WaitRealtime>(delay)) : engine::Yield(engine::WaitForSeconds{delay}),
           std::move(callback), repeating) {}

// Works in two phases told apart by callAction. The flag stays set after the first step, so each
// later step means that a wait has ended and the callback is due.
bool CoroutineHandler::Wait::MoveNext() {
    // The first step only hands the runner the instruction to wait for.
    if (!callAction) {
        callAction = true;
        return true;
    }
    if (callback) {
        try {
            callback();
        } catch (...) {
            // The exception is logged and goes no further, so a repeating Wait carries on after a
            // failed callback.
            Utils::LogCurrentException("CoroutineHandler");
        }
    }
    if (!repeating) return false;
    ResetInstruction();
    return true;
}

void CoroutineHandler::Wait::Reset() {
    ResetInstruction();
    callAction = false;
}

// Only a nested routine holds progress that must be rewound. A WaitRealtime whose deadline has
// passed would otherwise end at once on the next repeat.
void CoroutineHandler::Wait::ResetInstruction() {
    auto* nested = std::get_if<std::shared_ptr<engine::IEnumerator>>(&instruction);
    if (!nested || !*nested) return;
    try {
        (*nested)->Reset();
    } catch (...) {
        // A body that cannot be reset is waited for as it stands.
    }
}

// The deadline counts from construction, not from the first step.
CoroutineHandler::WaitRealtime::WaitRealtime(float delay)
    : delay(delay), waitTime(engine::Time::realtimeSinceStartup() + delay) {}

bool CoroutineHandler::WaitRealtime::MoveNext() { return engine::Time::realtimeSinceStartup() < waitTime; }

// Counts the full delay again from now: with a delay of 2, a reset at 10 seconds gives a deadline
// of 12.
void CoroutineHandler::WaitRealtime::Reset() { waitTime = engine::Time::realtimeSinceStartup() + delay; }

}  // namespace ZUV
