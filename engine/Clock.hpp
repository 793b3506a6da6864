#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Where the frame loop takes real time from.
class IClock {
public:
    virtual ~IClock() = default;
    /// Real time elapsed since the previous call (the first call: since construction), in seconds.
    virtual double NextFrame() = 0;
    /// Holds the main thread for `seconds` of real time (a blocking video, a stalled load).
    virtual void Block(double seconds) = 0;
};

/// Headless runs and tests: every frame takes exactly `step` seconds of real time,
/// unless a test adds extra real time (a stalled frame, an app in the background).
class SimulatedClock final : public IClock {
public:
    explicit SimulatedClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextFrame() override;
    /// Nothing waits: the time is counted into the next frame.
    void Block(double seconds) override { AddRealTime(seconds); }
    double step() const { return step_; }
    void set_step(double step) { step_ = step; }
    /// Adds real time to the next frame only.
    void AddRealTime(double seconds) { extra_ += seconds; }

private:
    double step_;
    double extra_ = 0;
};

/// A windowed run: the wall clock.
class WallClock final : public IClock {
public:
    WallClock();
    double NextFrame() override;
    void Block(double seconds) override;

private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
