/*
 * Starts a fade job on the shared runner and ends it in one of two ways: End on completion, Finish
 * on interruption. Both take the callback out before calling it, so it can't run twice.
 */
#include "ui_services/FadeJobBase.hpp"

#include <utility>

#include "engine/OpacityGroup.hpp"
#include "engine/SceneObject.hpp"
#include "foundation/scheduling/CoroutineHandler.hpp"
#include "foundation/utils/Utils.hpp"
#include "ui_services/ServiceFade.hpp"

namespace ZUV {

FadeJobBase::FadeJobBase(engine::OpacityGroup& target, engine::Action callback)
    : target(&target), callback(std::move(callback)) {}

engine::RoutineHandle FadeJobBase::Start() {
    // The job must already be owned by a shared_ptr. End may run inside this call, before the
    // assignment, so a finished routine's handle is cleared afterwards.
    job = CoroutineHandler::Start(shared_from_this());
    if (!job.IsRunning()) job = {};
    return job;
}

void FadeJobBase::Finish() {
    CoroutineHandler::Stop(std::exchange(job, {}));
    // Taken out first: the callback may start another fade, which interrupts this job again.
    if (engine::Action interrupted = std::exchange(callback, {})) {
        try {
            interrupted();
        } catch (...) {
            Utils::LogCurrentException("Service Fade Callback");
        }
    }
}

void FadeJobBase::End(float reached) {
    // Done first, so a fade started by a receiver or the callback finds this job gone from its
    // slot.
    ServiceFade::ReleaseJob(*this);
    job = {};
    if (reached < 0.01f) {
        if (engine::OpacityGroup* group = target.get()) group->gameObject().SetActive(false);
        ServiceFade::CallEventBecameFullyVisible();
    }
    if (engine::Action done = std::exchange(callback, {})) done();
}

}  // namespace ZUV
