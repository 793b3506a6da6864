#include "engine/RoutineScheduler.hpp"

#include <algorithm>
#include <iterator>

#include "engine/AsyncOperation.hpp"
#include "engine/Component.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {

// What every walk reads and every step writes, kept dense.
struct RoutineScheduler::Hot {
    std::uint64_t seq = 0;    ///< start order; 0 while the slot is free
    std::uint64_t frame = 0;  ///< the frame the current wait began in
    /// The innermost enumerator when it is a coroutine: resumed without a virtual call.
    Coroutine::promise_type* coroutine = nullptr;
    std::uint32_t generation = 0;                    ///< of the routine in the slot, or its last one
    std::uint32_t walkPlace = OwnedRoutines::kNone;  ///< its entry in the frame's walk
    Wait wait = Wait::Frame;
    bool inStep = false;  ///< a step is running: the slot is released when it returns
};

// The rest of a routine, read when it starts, nests, ends or waits for more than a frame.
struct RoutineScheduler::Routine {
    double until = 0;
    Component* owner = nullptr;
    std::uint32_t prevOwned = OwnedRoutines::kNone;
    std::uint32_t nextOwned = OwnedRoutines::kNone;
    IEnumerator* top = nullptr;  ///< the innermost enumerator, the one that steps
    RoutineHandle other;
    std::vector<std::shared_ptr<IEnumerator>> stack;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
};

namespace {

template <typename T>
bool BySeq(const T& a, const T& b) {
    return a.seq < b.seq;
}

template <typename T>
bool LaterDue(const T& a, const T& b) {
    return a.until > b.until;
}

}  // namespace

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component* owner, std::shared_ptr<IEnumerator> body) {
    if (!body) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        hot_.emplace_back();
        live_.push_back(0);
    }
    Hot& h = hot_[index];
    h.seq = nextSeq_++;
    h.wait = Wait::Frame;
    if (++h.generation == 0) h.generation = 1;
    live_[index] = h.generation;
    const RoutineHandle handle(index, h.generation);
    SetTop(index, body.get());
    slots_[index].stack.assign(1, std::move(body));
    Link(*owner, index);
    ++running_;
    frame_ = Time::frameCount();
    Step(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle && handle.index() < live_.size() && live_[handle.index()] == handle.generation();
}

bool RoutineScheduler::Waiting(const Entry& e) const { return live_[e.index] != 0 && hot_[e.index].seq == e.seq; }

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) End(handle.index());
}

void RoutineScheduler::Stop(const Component* owner, const std::shared_ptr<IEnumerator>& body) {
    if (!body) return;
    // Matches are collected first: ending one runs destructors that may change the lists.
    std::vector<Entry> matches;
    auto consider = [&](std::uint32_t i) {
        if (live_[i] != 0 && slots_[i].stack.front() == body) matches.push_back({hot_[i].seq, i});
    };
    if (owner)
        for (std::uint32_t i = owner->ownedRoutines_.first; i != OwnedRoutines::kNone; i = slots_[i].nextOwned)
            consider(i);
    else
        for (std::uint32_t i = 0; i < slots_.size(); ++i) consider(i);
    std::sort(matches.begin(), matches.end(), BySeq<Entry>);
    for (const Entry& e : matches)
        if (Waiting(e)) End(e.index);
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Ending unlinks, so the first is always the oldest still running.
    while (owner->ownedRoutines_.first != OwnedRoutines::kNone) End(owner->ownedRoutines_.first);
}

void RoutineScheduler::Link(Component& owner, std::uint32_t index) {
    Routine& r = slots_[index];
    OwnedRoutines& owned = owner.ownedRoutines_;
    r.owner = &owner;
    r.prevOwned = owned.last;
    r.nextOwned = OwnedRoutines::kNone;
    if (owned.last == OwnedRoutines::kNone) owned.first = index;
    else slots_[owned.last].nextOwned = index;
    owned.last = index;
}

void RoutineScheduler::Unlink(std::uint32_t index) {
    Routine& r = slots_[index];
    OwnedRoutines& owned = r.owner->ownedRoutines_;
    if (r.prevOwned == OwnedRoutines::kNone) owned.first = r.nextOwned;
    else slots_[r.prevOwned].nextOwned = r.nextOwned;
    if (r.nextOwned == OwnedRoutines::kNone) owned.last = r.prevOwned;
    else slots_[r.nextOwned].prevOwned = r.prevOwned;
    r.owner = nullptr;
}

// A routine in a step, or being resumed by the walk, keeps its slot until the step returns.
void RoutineScheduler::End(std::uint32_t index) {
    if (live_[index] == 0) return;
    live_[index] = 0;
    Unlink(index);
    --running_;
    Hot& h = hot_[index];
    if (h.walkPlace != OwnedRoutines::kNone) {
        frameWalk_[h.walkPlace] = {nullptr, OwnedRoutines::kNone};
        h.walkPlace = OwnedRoutines::kNone;
    }
    if (!h.inStep && index != visiting_) Release(index);
}

// Entries still naming the slot read as stale once its seq changes. What the routine held is
// destroyed last: destructors may start routines, which may take this very slot. The slot
// then gets its stack's storage back, so a routine started on it later allocates nothing.
void RoutineScheduler::Release(std::uint32_t index) {
    Routine& r = slots_[index];
    auto stack = std::move(r.stack);
    {
        const auto condition = std::move(r.condition);
        const auto operation = std::move(r.operation);
        r.top = nullptr;
        Hot& h = hot_[index];
        h.seq = 0;
        h.coroutine = nullptr;
        free_.push_back(index);
    }
    stack.clear();
    if (slots_[index].stack.capacity() == 0) slots_[index].stack = std::move(stack);
}

void RoutineScheduler::SetTop(std::uint32_t index, IEnumerator* top) {
    slots_[index].top = top;
    const auto* coroutine = dynamic_cast<const Coroutine*>(top);
    hot_[index].coroutine = coroutine ? coroutine->promise() : nullptr;
}

// Runs steps until the routine waits for something or ends; `resumed`: the walk has already
// resumed its coroutine once. A nested enumerator runs its first step at once; when it ends,
// its parent goes on in the same frame. The slot may move while user code runs (routines
// started meanwhile), so it is looked up again after each call.
void RoutineScheduler::Step(std::uint32_t index, bool resumed) {
    hot_[index].inStep = true;
    try {
        for (;;) {
            Coroutine::promise_type* coroutine = hot_[index].coroutine;
            const bool more = resumed     ? coroutine->Resumed(next_)
                              : coroutine ? coroutine->Resume(next_)
                                          : slots_[index].top->Advance(next_);
            resumed = false;
            if (live_[index] == 0) break;
            Hot& h = hot_[index];
            Routine& r = slots_[index];
            if (!more) {
                const std::shared_ptr<IEnumerator> finished = std::move(r.stack.back());
                r.stack.pop_back();
                if (r.stack.empty()) {
                    End(index);
                    break;
                }
                SetTop(index, r.stack.back().get());
                continue;
            }
            if (auto* nested = std::get_if<std::shared_ptr<IEnumerator>>(&next_); nested && *nested) {
                SetTop(index, nested->get());
                r.stack.push_back(std::move(*nested));
                continue;
            }
            SetWait(h, r, std::move(next_));
            break;
        }
    } catch (...) {
        Log::CurrentException();
        End(index);
    }
    hot_[index].inStep = false;
    if (live_[index] != 0) Place(index);
    else Release(index);
}

// The last wait's condition and operation are destroyed on return, when `r` is no longer
// used: their destructors may start routines.
void RoutineScheduler::SetWait(Hot& h, Routine& r, Yield&& yield) {
    h.frame = frame_;
    const auto condition = h.wait == Wait::Until || h.wait == Wait::While ? std::move(r.condition) : nullptr;
    const auto operation = h.wait == Wait::Operation ? std::move(r.operation) : nullptr;
    h.wait = Wait::Frame;
    if (yield.index() == 0) return;
    std::visit(
        [&](auto&& y) {
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<Y, WaitForSeconds>) {
                h.wait = Wait::Scaled;
                r.until = Time::timeAsDouble() + y.seconds;
            } else if constexpr (std::is_same_v<Y, WaitForSecondsRealtime>) {
                h.wait = Wait::Real;
                r.until = Time::realtimeSinceStartupAsDouble() + y.seconds;
            } else if constexpr (std::is_same_v<Y, WaitForEndOfFrame>) {
                h.wait = Wait::EndOfFrame;
            } else if constexpr (std::is_same_v<Y, WaitForFixedUpdate>) {
                h.wait = Wait::FixedStep;
            } else if constexpr (std::is_same_v<Y, WaitUntil>) {
                h.wait = y.condition ? Wait::Until : Wait::Frame;
                r.condition = std::move(y.condition);
            } else if constexpr (std::is_same_v<Y, WaitWhile>) {
                h.wait = y.condition ? Wait::While : Wait::Frame;
                r.condition = std::move(y.condition);
            } else if constexpr (std::is_same_v<Y, RoutineHandle>) {
                h.wait = Wait::Routine;
                r.other = y;
            } else if constexpr (std::is_same_v<Y, std::shared_ptr<AsyncOperation>>) {
                h.wait = y ? Wait::Operation : Wait::Frame;
                r.operation = std::move(y);
            }
        },
        std::move(yield));
}

// Files the routine under what it now waits for. The routine the frame walk is stepping
// keeps its place in the walk; any other joins the unordered arrivals.
void RoutineScheduler::Place(std::uint32_t index) {
    const Hot& h = hot_[index];
    const Entry e{h.seq, index};
    switch (h.wait) {
        case Wait::Scaled: Push(scaled_, slots_[index].until, e); break;
        case Wait::Real: Push(real_, slots_[index].until, e); break;
        case Wait::EndOfFrame: endOfFrame_.push_back(e); break;
        case Wait::FixedStep: fixedStep_.push_back(e); break;
        default:
            if (index == visiting_) visitorStays_ = true;
            else frameJoined_.push_back(e);
    }
}

void RoutineScheduler::Push(std::vector<Timer>& timers, double until, Entry entry) {
    timers.push_back({until, entry});
    std::push_heap(timers.begin(), timers.end(), LaterDue<Timer>);
}

// Moves the timers due by `now` to the frame's arrivals; stopped ones are dropped.
void RoutineScheduler::TakeDue(std::vector<Timer>& timers, double now) {
    while (!timers.empty() && timers.front().until <= now) {
        std::pop_heap(timers.begin(), timers.end(), LaterDue<Timer>);
        if (Waiting(timers.back().entry)) frameJoined_.push_back(timers.back().entry);
        timers.pop_back();
    }
}

// The per-frame waits: tested once per frame, never in the frame they began.
bool RoutineScheduler::Ready(std::uint32_t index) {
    const Hot& h = hot_[index];
    const Routine& r = slots_[index];
    if (h.frame == frame_) return false;
    switch (h.wait) {
        case Wait::Frame: return true;
        case Wait::Scaled: return Time::timeAsDouble() >= r.until;
        case Wait::Real: return Time::realtimeSinceStartupAsDouble() >= r.until;
        case Wait::Until: return Test(index) == true;
        case Wait::While: return Test(index) == false;
        case Wait::Routine: return !IsRunning(r.other);
        case Wait::Operation: return r.operation->isDone();
        default: return false;
    }
}

// The condition runs out of its slot: it may start routines (the slots move) or stop its own.
bool RoutineScheduler::Test(std::uint32_t index) {
    const std::uint32_t generation = live_[index];
    std::function<bool()> condition = std::move(slots_[index].condition);
    const bool result = condition();
    if (live_[index] == generation) slots_[index].condition = std::move(condition);
    return result;
}

void RoutineScheduler::Resume(Phase phase) {
    frame_ = Time::frameCount();
    switch (phase) {
        case Phase::FixedStep: ResumeEach(fixedStep_); break;
        case Phase::EndOfFrame: ResumeEach(endOfFrame_); break;
        case Phase::Frame: ResumeFrame(); break;
    }
}

// Every routine in `list` resumes, in start order. Those that wait for the same phase again
// go into the emptied list: they resume in the next walk, as do routines started meanwhile.
void RoutineScheduler::ResumeEach(std::vector<Entry>& list) {
    walk_.swap(list);
    if (!std::is_sorted(walk_.begin(), walk_.end(), BySeq<Entry>))
        std::sort(walk_.begin(), walk_.end(), BySeq<Entry>);
    for (const Entry& e : walk_)
        if (Waiting(e)) Step(e.index);
    walk_.clear();
}

// The frame's walk in start order: the routines kept from the last walk, merged with those
// that joined since and the timers now due.
void RoutineScheduler::GatherFrameWalk() {
    TakeDue(scaled_, Time::timeAsDouble());
    TakeDue(real_, Time::realtimeSinceStartupAsDouble());
    if (frameJoined_.empty()) return;
    if (!std::is_sorted(frameJoined_.begin(), frameJoined_.end(), BySeq<Entry>))
        std::sort(frameJoined_.begin(), frameJoined_.end(), BySeq<Entry>);
    // Routines started since the last walk, the usual arrivals, come after all the others.
    const WalkEntry* back = frameWalk_.empty() ? nullptr : &frameWalk_.back();
    if (!back || (back->index != OwnedRoutines::kNone && hot_[back->index].seq < frameJoined_.front().seq)) {
        for (const Entry& e : frameJoined_) AddToWalk(frameWalk_, e);
    } else {
        MergeJoined();
    }
    frameJoined_.clear();
}

void RoutineScheduler::AddToWalk(std::vector<WalkEntry>& walk, const Entry& joined) {
    if (!Waiting(joined)) return;
    hot_[joined.index].walkPlace = static_cast<std::uint32_t>(walk.size());
    walk.push_back({nullptr, joined.index});
}

void RoutineScheduler::MergeJoined() {
    merged_.clear();
    auto joined = frameJoined_.begin();
    auto takeJoinedBefore = [&](std::uint64_t seq) {
        for (; joined != frameJoined_.end() && joined->seq < seq; ++joined) AddToWalk(merged_, *joined);
    };
    for (const WalkEntry& e : frameWalk_) {
        if (e.index == OwnedRoutines::kNone) continue;
        takeJoinedBefore(hot_[e.index].seq);
        hot_[e.index].walkPlace = static_cast<std::uint32_t>(merged_.size());
        merged_.push_back(e);
    }
    takeJoinedBefore(UINT64_MAX);
    frameWalk_.swap(merged_);
}

// Steps routine `index` of entry `e` if its wait is over; false when it leaves the walk.
// `resumed`: the walk has resumed its coroutine already (and may have ended it, clearing the
// entry), and the step needs finishing.
bool RoutineScheduler::Visit(WalkEntry& e, std::uint32_t index, bool resumed) {
    if (!resumed) {
        visiting_ = OwnedRoutines::kNone;
        bool ready;
        try {
            ready = Ready(index);
        } catch (...) {
            Log::CurrentException();
            End(index);
            return false;
        }
        // A condition may have stopped its own routine.
        if (e.index == OwnedRoutines::kNone) return false;
        if (!ready) return true;
    }
    visiting_ = index;
    visitorStays_ = false;
    Step(index, resumed);
    visiting_ = OwnedRoutines::kNone;
    if (!visitorStays_) {
        if (e.index != OwnedRoutines::kNone) hot_[index].walkPlace = OwnedRoutines::kNone;
        return false;
    }
    const Hot& h = hot_[index];
    e.coroutine = h.wait == Wait::Frame ? h.coroutine : nullptr;
    return true;
}

// One frame again is the common case: the coroutine is resumed straight, and only a step that
// did something else, or ended its routine (its entry cleared), is looked at further. The
// routine stays `visiting_` until the walk's next visit: no other code runs in between.
inline bool RoutineScheduler::VisitQuickly(WalkEntry& e) {
    const std::uint32_t index = e.index;
    Coroutine::promise_type* const coroutine = e.coroutine;
    if (!coroutine) [[unlikely]]
        return index != OwnedRoutines::kNone && Visit(e, index, false);
    visiting_ = index;
    coroutine->Handle().resume();
    if (coroutine->oneFrame && e.coroutine) [[likely]]
        return true;
    return Visit(e, index, true);
}

// The walk keeps in place the routines that wait in it again; routines that join meanwhile
// wait for the next walk, so the list neither grows nor moves while it is walked. Entries
// move only once a routine has left.
void RoutineScheduler::ResumeFrame() {
    GatherFrameWalk();
    WalkEntry* const first = frameWalk_.data();
    WalkEntry* const last = first + frameWalk_.size();
    WalkEntry* e = first;
    while (e != last && VisitQuickly(*e)) ++e;
    WalkEntry* kept = e;
    if (e != last) ++e;
    for (; e != last; ++e) {
        if (!VisitQuickly(*e)) continue;
        *kept = *e;
        hot_[kept->index].walkPlace = static_cast<std::uint32_t>(kept - first);
        ++kept;
    }
    visiting_ = OwnedRoutines::kNone;
    frameWalk_.resize(static_cast<std::size_t>(kept - first));
}

}  // namespace engine
