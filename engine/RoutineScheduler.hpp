#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Component;

/// Runs frame routines: keeps each routine's stack of nested enumerators and what it waits
/// for, and resumes it in the frame phase its wait belongs to. Routines resume in the order
/// they were started; stopping marks a routine, and marked routines are swept after a walk.
class RoutineScheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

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

    struct Routine {
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        std::vector<std::shared_ptr<IEnumerator>> stack;
        Wait wait = Wait::Frame;
        double until = 0;
        std::uint64_t frame = 0;
        std::function<bool()> condition;
        RoutineHandle other;
        std::shared_ptr<AsyncOperation> operation;
        std::uint32_t generation = 0;
        bool alive = false;
    };

    void Step(std::uint32_t index);
    void SetWait(Routine& routine, Yield&& yield);
    bool Ready(const Routine& routine, Phase phase) const;
    void End(std::uint32_t index);
    template <typename Match>
    void EndWhere(Match&& matches);
    void Sweep();

    // A deque keeps every routine in place while routines started by a step or a wait
    // condition are appended.
    std::deque<Routine> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_;
    std::size_t running_ = 0;
    int walking_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
