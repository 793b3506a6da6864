#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.hpp"

namespace engine {

class Component;

/// The routines a component owns, as the scheduler links them (first and last started).
struct OwnedRoutines {
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t first = kNone;
    std::uint32_t last = kNone;
};

/// Runs frame routines: keeps each routine's stack of nested enumerators and what it waits
/// for, and resumes it in the frame phase its wait belongs to. Routines are kept by what
/// they wait for (a list per phase, a heap per clock for timers), so a phase touches only
/// the routines that may resume in it; within a phase they resume in the order they were
/// started. Each component's routines are linked, so stopping them costs only their own.
class RoutineScheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts `body` for `owner` (never null) and runs its first step at once.
    RoutineHandle Start(Component* owner, std::shared_ptr<IEnumerator> body);
    void Stop(RoutineHandle handle);
    /// Stops the routine of `owner` started with `body` (any owner when null).
    void Stop(const Component* owner, const std::shared_ptr<IEnumerator>& body);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes every routine whose wait ends in `phase` of the current frame.
    void Resume(Phase phase);
    std::size_t runningCount() const { return running_; }

private:
    enum class Wait : std::uint8_t { Frame, Scaled, Real, EndOfFrame, FixedStep, Until, While, Routine, Operation };

    struct Hot;
    struct Routine;
    /// A routine waiting in one of the lists: `seq` orders by start and tells a stale entry.
    struct Entry {
        std::uint64_t seq;
        std::uint32_t index;
    };
    /// A routine in the frame's walk, in start order. `coroutine` is set while it waits one
    /// frame in a coroutine body: the walk then resumes it straight, reading nothing else.
    /// Ending a routine clears its entry in place (`index` none).
    struct WalkEntry {
        Coroutine::promise_type* coroutine;
        std::uint32_t index;
    };
    struct Timer {
        double until;
        Entry entry;
    };

    void Step(std::uint32_t index, bool resumed = false);
    void SetTop(std::uint32_t index, IEnumerator* top);
    void SetWait(Hot& hot, Routine& routine, Yield&& yield);
    void Place(std::uint32_t index);
    bool Ready(std::uint32_t index);
    bool Test(std::uint32_t index);
    bool Waiting(const Entry& entry) const;
    static void Push(std::vector<Timer>& timers, double until, Entry entry);
    void TakeDue(std::vector<Timer>& timers, double now);
    void End(std::uint32_t index);
    void Release(std::uint32_t index);
    void Link(Component& owner, std::uint32_t index);
    void Unlink(std::uint32_t index);
    void ResumeEach(std::vector<Entry>& list);
    void ResumeFrame();
    bool Visit(WalkEntry& entry, std::uint32_t index, bool resumed);
    bool VisitQuickly(WalkEntry& entry);
    void GatherFrameWalk();
    void MergeJoined();
    void AddToWalk(std::vector<WalkEntry>& walk, const Entry& joined);

    // A routine's slot is split: what every step touches, densely, and the rest.
    std::vector<Hot> hot_;
    std::vector<Routine> slots_;
    /// The generation of the routine running in each slot, 0 when none: what handles and the
    /// lists' entries are checked against.
    std::vector<std::uint32_t> live_;
    std::vector<std::uint32_t> free_;
    std::vector<Timer> scaled_, real_;  // min-heaps by due time
    // Routines tested once per frame, in start order (and the storage a merge into it uses),
    // and those that joined since the last walk, in any order.
    std::vector<WalkEntry> frameWalk_, merged_;
    std::vector<Entry> frameJoined_;
    std::vector<Entry> fixedStep_, endOfFrame_;
    std::vector<Entry> walk_;  // the list being walked, kept for its storage
    Yield next_;               // what the stepping enumerator waits for, kept for its storage
    std::uint32_t visiting_ = OwnedRoutines::kNone;  // the routine the frame walk is stepping
    bool visitorStays_ = false;                      // it waits in the frame's walk again
    std::uint64_t nextSeq_ = 1;
    std::uint64_t frame_ = 0;  // the frame count, read once per call from outside
    std::size_t running_ = 0;
};

}  // namespace engine
