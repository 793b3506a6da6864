/*
 * Runs one mission step as a routine that guides, counts down and tests arrival until it reports
 * success or failure through one of two callbacks. StartStep launches it; RestoreExpiredTimer has
 * to run before the first StartStep, since it takes the authored time from _timer before the
 * countdown changes it.
 */
#include "gameplay/missions/MissionStepBase.hpp"

#include <glm/geometric.hpp>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "gameplay/missions/MissionTimerPanel.hpp"

namespace RaceMissions {

void MissionStepBase::RestoreExpiredTimer() {
    if (!authoredTimerKnown_) {
        authoredTimerKnown_ = true;
        authoredTimer_ = _timer;
    }
    if (!expired_) return;
    expired_ = false;
    _timer = authoredTimer_;
}

void MissionStepBase::StartStep(Callback callback, Callback callbackFail) {
    StartRoutine(IE_StepProcess(std::move(callback), std::move(callbackFail)).Share());
}

void MissionStepBase::SetPointer(engine::Transform* pointer, platform::vehicle::CarController*) {
    _targetPointerTransform = pointer;
}

engine::Coroutine MissionStepBase::IE_StepProcess(Callback callback, Callback callbackFail) {
    if (_timer > 0) _timerStarted = true;
    // The panel is shown only after this yield, so a step started from the previous step's
    // callback is not hidden by that step's ShowTimer(false).
    co_yield {};
    if (_targetPointerTransform && targetPoint) {
        SetPointerShown(true);
        _targetPointerTransform->set_position(targetPoint->position());
    }
    // A step without a countdown has no time to show.
    ShowTimer(_timerStarted);
    ShowTime(_timer);
    int frame = 0;
    co_yield engine::WaitForEndOfFrame{};
    for (;;) {
        if (_navigator) {
            // The search falls on passes 1, 5, 9 and the arrival test on passes 4, 8, 12.
            if (frame == 0) _navigator->FindPathToTarget(targetPoint.get(), true);
            _navigator->TryShowNavArrow();
        }
        // The countdown comes before the arrival test, so running out wins when both fall in one
        // frame.
        if (_timerStarted) {
            _timer -= engine::Time::deltaTime();
            ShowTime(_timer);
            if (_timer < 0) {
                _timer = 0;
                expired_ = true;
                // Replaces the negative time just shown, which for -0.02 would read -01:-01.
                ShowTime(0);
                if (callbackFail) callbackFail();
                co_yield engine::WaitForSeconds{1};
                ShowTimer(false);
                co_return;
            }
        }
        if (++frame == kFramesPerSearch) {
            if (Arrived()) {
                SetPointerShown(false);
                if (callback) callback();
                ShowTimer(false);
                co_return;
            }
            frame = 0;
        }
        co_yield engine::WaitForEndOfFrame{};
    }
}

bool MissionStepBase::Arrived() const {
    // Without a target, navigator or agent the step cannot be reached, yet its countdown can still
    // fail it.
    if (!targetPoint || !_navigator || !_navigator->agent) return false;
    return glm::distance(targetPoint->position(), _navigator->agent->position()) < _distanseToEnd;
}

void MissionStepBase::SetPointerShown(bool shown) const {
    if (_targetPointerTransform) _targetPointerTransform->gameObject().SetActive(shown);
}

void MissionStepBase::ShowTimer(bool shown) const {
    if (MissionTimerPanel* panel = MissionTimerPanel::Instance()) panel->ShowPanel(shown);
}

void MissionStepBase::ShowTime(float seconds) const {
    if (MissionTimerPanel* panel = MissionTimerPanel::Instance()) panel->SetTimerTime(seconds);
}

}  // namespace RaceMissions
