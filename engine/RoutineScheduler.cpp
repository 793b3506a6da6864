/*
 * Advances enumerator-based routines one step at a time and parks each until its wait ends. Start
 * puts a routine in a slot and runs its first step at once; Resume later walks order_, asks Ready,
 * and calls Step, which hands what was yielded to SetWait. Handles pair a slot index with a
 * generation, so a reused slot rejects old handles. While walking_ is above zero, ended routines
 * stay in order_; Sweep frees their slots afterwards.
 */
#include "engine/RoutineScheduler.hpp"

#include <algorithm>

#include "engine/AsyncOperation.hpp"
#include "engine/Component.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {

// The first step runs before this returns, so the handle may already read as not running. Reuse
// raises the slot's generation, skipping 0, which marks an empty handle: if slot 1 last ran as
// generation 1, its next routine gets 2 and the old handle (1, 1) no longer matches.
RoutineHandle RoutineScheduler::Start(Component* owner, std::shared_ptr<IEnumerator> body) {
    if (!body) return {};
    std::uint32_t index;
    if (!free_.empty() && walking_ == 0) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Routine& r = slots_[index];
    r.owner = owner;
    r.ownerKey = owner;
    r.stack.assign(1, std::move(body));
    r.alive = true;
    if (++r.generation == 0) r.generation = 1;
    order_.push_back(index);
    ++running_;
    const RoutineHandle handle(index, r.generation);
    Step(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.index() < slots_.size() && slots_[handle.index()].alive &&
           slots_[handle.index()].generation == handle.generation();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) End(handle.index());
}

void RoutineScheduler::Stop(const Component* owner, const std::shared_ptr<IEnumerator>& body) {
    if (!body) return;
    // The bottom of the stack is the enumerator given to Start, so a body that is merely nested in
    // another routine does not match.
    EndWhere([&](const Routine& r) { return r.stack.front() == body && (!owner || r.ownerKey == owner); });
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (running_ == 0) return;
    EndWhere([&](const Routine& r) { return r.ownerKey == owner; });
}

// Ends every live routine that matches; the sweep waits for the walk, so none is skipped.
template <typename Match>
void RoutineScheduler::EndWhere(Match&& matches) {
    // Raising walking_ keeps End from sweeping order_ while the loop iterates over it. The alive
    // test must come first, because End empties the stack that a match may read with front().
    ++walking_;
    for (std::uint32_t index : order_)
        if (slots_[index].alive && matches(slots_[index])) End(index);
    if (--walking_ == 0) Sweep();
}

void RoutineScheduler::End(std::uint32_t index) {
    Routine& r = slots_[index];
    r.alive = false;
    r.stack.clear();
    r.condition = nullptr;
    r.operation.reset();
    --running_;
    dirty_ = true;
    if (walking_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    if (!dirty_) return;
    // remove_if keeps the survivors in start order. With order_ 0, 1, 2 and routine 1 ended,
    // order_ becomes 0, 2; a later Start that reuses slot 1 makes it 0, 2, 1, so the new routine
    // resumes last.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [&](std::uint32_t i) {
                                    if (slots_[i].alive) return false;
                                    free_.push_back(i);
                                    return true;
                                }),
                 order_.end());
    dirty_ = false;
}

// Runs steps until the routine waits for something or ends. A nested enumerator runs its
// first step at once; when it ends, its parent goes on in the same frame.
void RoutineScheduler::Step(std::uint32_t index) {
    ++walking_;
    const std::uint32_t generation = slots_[index].generation;
    auto alive = [&] { return slots_[index].alive && slots_[index].generation == generation; };
    try {
        while (alive()) {
            // This copy keeps the enumerator alive if its own MoveNext stops the routine and End
            // clears the stack.
            std::shared_ptr<IEnumerator> top = slots_[index].stack.back();
            const bool more = top->MoveNext();
            if (!alive()) break;
            if (!more) {
                Routine& r = slots_[index];
                r.stack.pop_back();
                if (r.stack.empty()) {
                    End(index);
                    break;
                }
                continue;
            }
            Yield yield = top->Current();
            Routine& r = slots_[index];
            // A null nested enumerator falls through to SetWait, which has no branch for it and
            // leaves a one-frame wait.
            if (auto* nested = std::get_if<std::shared_ptr<IEnumerator>>(&yield); nested && *nested) {
                r.stack.push_back(std::move(*nested));
                continue;
            }
            SetWait(r, std::move(yield));
            break;
        }
    } catch (...) {
        // An exception ends the whole routine, including the parents on the stack; they get no
        // chance to handle it.
        Log::CurrentException();
        if (alive()) End(index);
    }
    // There is no sweep here: a routine that ended in this step stays in order_ until a later
    // sweep.
    --walking_;
}

void RoutineScheduler::SetWait(Routine& r, Yield&& yield) {
    r.frame = Time::frameCount();
    r.condition = nullptr;
    r.operation.reset();
    r.wait = Wait::Frame;
    std::visit(
        [&](auto&& y) {
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<Y, WaitForSeconds>) {
                r.wait = Wait::Scaled;
                // At scaled time 10, a wait of 1.5 seconds gives 11.5, and Ready passes in the
                // first later frame whose time reaches it.
                r.until = Time::timeAsDouble() + y.seconds;
            } else if constexpr (std::is_same_v<Y, WaitForSecondsRealtime>) {
                r.wait = Wait::Real;
                r.until = Time::realtimeSinceStartupAsDouble() + y.seconds;
            } else if constexpr (std::is_same_v<Y, WaitForEndOfFrame>) {
                r.wait = Wait::EndOfFrame;
            } else if constexpr (std::is_same_v<Y, WaitForFixedUpdate>) {
                r.wait = Wait::FixedStep;
            } else if constexpr (std::is_same_v<Y, WaitUntil>) {
                // Calling an empty condition would throw, so it becomes a one-frame wait. The test
                // has to precede the move below.
                r.wait = y.condition ? Wait::Until : Wait::Frame;
                r.condition = std::move(y.condition);
            } else if constexpr (std::is_same_v<Y, WaitWhile>) {
                r.wait = y.condition ? Wait::While : Wait::Frame;
                r.condition = std::move(y.condition);
            } else if constexpr (std::is_same_v<Y, RoutineHandle>) {
                r.wait = Wait::Routine;
                r.other = y;
            } else if constexpr (std::is_same_v<Y, std::shared_ptr<AsyncOperation>>) {
                r.wait = y ? Wait::Operation : Wait::Frame;
                r.operation = std::move(y);
            }
        },
        std::move(yield));
}

// Fixed-step and end-of-frame waits skip the frame comparison and can end in the frame they began.
// A plain yield made in frame 7 is ready in frame 8.
bool RoutineScheduler::Ready(const Routine& r, Phase phase) const {
    if (r.wait == Wait::FixedStep) return phase == Phase::FixedStep;
    if (r.wait == Wait::EndOfFrame) return phase == Phase::EndOfFrame;
    // Every other wait is tested once per frame, never in the frame it began.
    if (phase != Phase::Frame || r.frame == Time::frameCount()) return false;
    switch (r.wait) {
        case Wait::Frame: return true;
        case Wait::Scaled: return Time::timeAsDouble() >= r.until;
        case Wait::Real: return Time::realtimeSinceStartupAsDouble() >= r.until;
        case Wait::Until: return r.condition();
        case Wait::While: return !r.condition();
        case Wait::Routine: return !IsRunning(r.other);
        case Wait::Operation: return r.operation->isDone();
        default: return false;
    }
}

void RoutineScheduler::Resume(Phase phase) {
    ++walking_;
    // Routines started during the walk have already run their first step: not resumed now.
    const std::size_t count = order_.size();
    // Indexing copes with order_ growing when a step starts routines; it cannot shrink here, since
    // sweeping waits for walking_ to reach 0.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order_[i];
        Routine& r = slots_[index];
        if (!r.alive) continue;
        if (!r.owner) {  // its object is gone
            End(index);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(r, phase);
        } catch (...) {
            Log::CurrentException();
            End(index);
        }
        if (ready) Step(index);
    }
    --walking_;
    if (walking_ == 0) Sweep();
}

}  // namespace engine
