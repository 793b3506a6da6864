#pragma once

#include <functional>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
#include "gameplay/missions/MissionTypes.hpp"
#include "platform/PlatformFwd.hpp"

namespace RaceMissions {

/// One step of a mission: drive to `targetPoint` (closer than `_distanseToEnd`), within
/// `_timer` seconds when it is above 0, guided by the navigator.
class MissionStepBase : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// The route is searched again, and arrival tested, every this many frames.
    static constexpr int kFramesPerSearch = 4;

    MissionStepType type = MissionStepType::moveToPoint;
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<MissionNavigator> _navigator;
    float _distanseToEnd = 5;
    /// Seconds left, counted down in place while the step runs; 0 or less: no limit.
    float _timer = -1;
    /// The marker, handed over by the mission (none for steps that are not `moveToPoint`).
    engine::Ref<engine::Transform> _targetPointerTransform;
    bool _timerStarted = false;

    /// Runs the step routine on this component: `callback` once on arrival, `callbackFail`
    /// once when the countdown runs out.
    virtual void StartStep(Callback callback, Callback callbackFail);
    /// Its mission starts: a countdown that ran out gets its authored time back (else a
    /// restarted mission would fail at once); one that was reached keeps the time it had left.
    void RestoreExpiredTimer();
    void SetPointer(engine::Transform* pointer, platform::vehicle::CarController* player);

protected:
    virtual engine::Coroutine IE_StepProcess(Callback callback, Callback callbackFail);

private:
    void SetPointerShown(bool shown) const;
    void ShowTimer(bool shown) const;
    void ShowTime(float seconds) const;
    bool Arrived() const;

    bool authoredTimerKnown_ = false;
    float authoredTimer_ = -1;
    bool expired_ = false;
};

}  // namespace RaceMissions
