#pragma once

#include <memory>

#include "engine/Delegate.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace ZUV {

/// What ServiceFade's two fade routines share: the screen's opacity group, the completion
/// callback, the routine running the job, and how a job ends or is interrupted.
class FadeJobBase : public engine::IEnumerator, public std::enable_shared_from_this<FadeJobBase> {
public:
    /// Starts the job on the persistent routine runner; its first step runs inside the call.
    /// Answers the routine, or none when that first step already ended the job.
    engine::RoutineHandle Start();
    /// Interrupts the job: its routine stops and its callback runs at once (an exception from it
    /// is logged). The screen stays as it is and no receiver is told.
    void Finish();

    engine::Yield Current() const override { return {}; }
    void Reset() override {}

    /// The screen's opacity group; its object is the screen.
    engine::Ref<engine::OpacityGroup> target;
    /// Called once, when the job ends or is interrupted.
    engine::Action callback;
    /// The routine running this job, or none.
    engine::RoutineHandle job;

protected:
    FadeJobBase(engine::OpacityGroup& target, engine::Action callback);

    /// The job has reached `reached`: it leaves its slot, an uncovered screen (below 0.01) is
    /// switched off and the receivers told, then the callback runs.
    void End(float reached);
};

}  // namespace ZUV
