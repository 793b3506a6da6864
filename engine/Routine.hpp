#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/BlockPool.hpp"

namespace engine {

class IEnumerator;
class AsyncOperation;

/// Handle of a running frame routine; stale handles read as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    /// The routine has been started and has not ended or been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return generation_ != 0; }
    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// Wait for `seconds` of scaled game time.
struct WaitForSeconds {
    float seconds = 0;
};
/// Wait for `seconds` of real time (does not stop when the time scale is 0).
struct WaitForSecondsRealtime {
    float seconds = 0;
};
/// Resume at the end of the current frame.
struct WaitForEndOfFrame {};
/// Resume after the next physics step.
struct WaitForFixedUpdate {};
/// A wait on a condition, tested once per frame. The condition is taken by value through a
/// constructor, not by aggregate initialisation: g++ 12 frees a lambda captured into an
/// aggregate inside a `co_yield` expression twice.
struct WaitCondition {
    WaitCondition() = default;
    template <typename F>
        requires std::is_invocable_r_v<bool, F&>
    WaitCondition(F&& test) : condition(std::forward<F>(test)) {}
    std::function<bool()> condition;
};
/// Resume once the condition holds (tested once per frame).
struct WaitUntil : WaitCondition {
    using WaitCondition::WaitCondition;
};
/// Resume once the condition no longer holds.
struct WaitWhile : WaitCondition {
    using WaitCondition::WaitCondition;
};

/// What a routine step waits for: nothing (one frame), a wait instruction, another routine
/// (by handle, or a nested enumerator run to its end), or a load operation.
using Yield = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                           WaitForFixedUpdate, WaitUntil, WaitWhile, RoutineHandle,
                           std::shared_ptr<IEnumerator>, std::shared_ptr<AsyncOperation>>;

/// A frame routine body: each MoveNext runs one step and says whether there are more;
/// Current tells what the finished step waits for.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual Yield Current() const = 0;
    virtual void Reset() = 0;
    /// MoveNext, then Current into `next`; a body may move its value out instead of copying.
    virtual bool Advance(Yield& next) {
        if (!MoveNext()) return false;
        next = Current();
        return true;
    }
};

/// A routine body written as a C++20 coroutine: `co_yield engine::WaitForSeconds{1};`.
/// Reset is not supported (it does nothing).
class Coroutine final : public IEnumerator {
public:
    /// The coroutine's state. The frame stays small, so a walk over thousands of routines
    /// streams through memory: what a step waits for beyond one frame, and what it threw,
    /// are boxed beside it.
    struct promise_type {
        struct Outcome {
            Yield wait;
            std::exception_ptr error;
            // A routine that waits on something boxes it at each start: its block is reused.
            static void* operator new(std::size_t size) { return PoolAllocate(size); }
            static void operator delete(void* block, std::size_t size) { PoolFree(block, size); }
        };
        /// Owned, and freed by the `Coroutine` before the frame goes: the frame's own end then
        /// has nothing to destroy, and the body's code keeps to its one-frame path.
        Outcome* outcome = nullptr;
        /// The last step ended in `co_yield {}`: it threw nothing, there is more, and it waits
        /// one frame. The scheduler's walk reads only this after a resume.
        bool oneFrame = false;

        Coroutine get_return_object() { return Coroutine(Handle()); }
        // Frames lie side by side, so a walk over many routines streams through them.
        static void* operator new(std::size_t size) { return PoolAllocate(size, BlockPool::Kind::RoutineFrames); }
        static void operator delete(void* frame, std::size_t size) {
            PoolFree(frame, size, BlockPool::Kind::RoutineFrames);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            Finish();
            return {};
        }
        // Yielded values are taken by value as they are, so a wait built in the yield
        // expression never passes through a converted temporary.
        template <typename W>
            requires std::is_constructible_v<Yield, W>
        std::suspend_always yield_value(W value) {
            Box().wait = std::move(value);
            oneFrame = false;
            return {};
        }
        /// `co_yield {}`: wait one frame.
        std::suspend_always yield_value(std::monostate) {
            oneFrame = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        /// Runs one step; rethrows what it threw; false once the body has ended.
        bool MoveNext() {
            auto handle = Handle();  // not const: resume() is a non-const member in some libraries
            if (handle.done()) return false;
            handle.resume();
            RethrowError();
            return !handle.done();
        }
        /// What the last step waits for.
        Yield Current() const { return oneFrame || !outcome ? Yield{} : outcome->wait; }
        /// MoveNext, then what the step waits for moved into `next`.
        bool Resume(Yield& next) {
            auto handle = Handle();
            if (handle.done()) return false;
            handle.resume();
            return Resumed(next);
        }
        /// The rest of `Resume(next)` once the frame has been resumed.
        bool Resumed(Yield& next) {
            RethrowError();
            if (Handle().done()) return false;
            if (!oneFrame) next = std::move(outcome->wait);
            else if (next.index() != 0) next = std::monostate{};
            return true;
        }
        std::coroutine_handle<promise_type> Handle() {
            return std::coroutine_handle<promise_type>::from_promise(*this);
        }

    private:
        // The rare paths stay out of the body, so its one-frame path is short.
        void Finish() noexcept;
        Outcome& Box() {
            if (!outcome) outcome = new Outcome;
            return *outcome;
        }
        void RethrowError() {
            if (outcome && outcome->error) [[unlikely]]
                std::rethrow_exception(std::exchange(outcome->error, nullptr));
        }
    };

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine() override;

    bool MoveNext() override { return handle_ && handle_.promise().MoveNext(); }
    Yield Current() const override { return handle_ ? handle_.promise().Current() : Yield{}; }
    void Reset() override {}
    bool Advance(Yield& next) override { return handle_ && handle_.promise().Resume(next); }

    /// The coroutine's state, for the scheduler's loop to resume without a virtual call.
    promise_type* promise() const { return handle_ ? &handle_.promise() : nullptr; }
    /// Hands the coroutine over as a shared enumerator, ready to be started.
    std::shared_ptr<IEnumerator> Share() &&;

private:
    explicit Coroutine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
