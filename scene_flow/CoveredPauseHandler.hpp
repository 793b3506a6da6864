#pragma once

#include <memory>
#include <string>

#include "engine/Delegate.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/TransitionHandler.hpp"

namespace ZUV::SceneManagement {

/// What the two simulation handlers share: a covered pause over opaque black without the
/// loading UI, which announces the "changed" screen once it is over.
class CoveredPauseHandler : public TransitionHandler {
public:
    CoveredPauseHandler(std::string target, engine::Action screen_changed, float override_duration, FadeType fade_type);

    /// Called once the pause is over, or none.
    engine::Action screen_changed;

protected:
    /// Covers the screen, then goes on with ScreenGotObscured.
    void PrepareTransition() final;
    /// Covered: tells the loader and goes on as the pause requires.
    virtual void ScreenGotObscured() = 0;
    /// Waits for the waiting loadables (when handled), the rest of `animation_duration` from
    /// `start` and the allowance to complete.
    static engine::Coroutine AwaitEnd(std::shared_ptr<CoveredPauseHandler> self, double start);
    /// Calls `screen_changed`, logging a failure.
    void CallScreenChanged() const;
};

}  // namespace ZUV::SceneManagement
