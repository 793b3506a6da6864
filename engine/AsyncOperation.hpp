#pragma once

#include <vector>

#include "engine/Delegate.hpp"

namespace engine {

/// Progress of work that finishes on a later frame (scene loads and unloads).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    /// 0..1; a scene load held by `allowSceneActivation` stops at 0.9.
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void set_allowSceneActivation(bool allow) { allowActivation_ = allow; }
    int priority() const { return priority_; }
    void set_priority(int priority) { priority_ = priority; }
    /// Called once when the operation is done (at once when it already is).
    void add_completed(Delegate<void(AsyncOperation&)> handler);

    /// Engine side: reports progress and completion.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    std::vector<Delegate<void(AsyncOperation&)>> completed_;
    float progress_ = 0;
    int priority_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
};

}  // namespace engine
