#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ParticleEffect.hpp"
#include "engine/Routine.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "gameplay/missions/MissionStepBase.hpp"
#include "gameplay/missions/MissionTargerPointer.hpp"
#include "gameplay/missions/MissionTypes.hpp"
#include "platform/vehicle/CarController.hpp"

namespace RaceMissions {

/// One mission: its steps run in order; all reached, it pays `reward` and stays completed for
/// the scene; a step whose countdown runs out sends it back to waiting at its start.
class MissionBase : public engine::Component {
public:
    /// Raised when the mission ends, with how it ended.
    ZUV::SafeEvent<void(MissionBase*, MissionResultSE)> OnMissionEnd;
    bool completed = false;
    bool isActive = false;
    MissionType missionType = MissionType::none;
    MissionStartType missionStartType = MissionStartType::none;
    MissionRevardSE reward;
    std::vector<engine::Ref<MissionStepBase>> missionSteps;
    engine::Ref<MissionTargerPointer> _targetPointer;
    engine::Ref<platform::vehicle::CarController> _player;
    engine::Ref<engine::ParticleEffect> _pfx_stepDone;

    /// The marker's world position (the mission's own while it has none).
    glm::vec3 pointToStart() const;

    /// It has a step to run; one without is a content error at Start and is never run.
    bool playable() const;
    /// Runs the mission routine for `player`; does nothing unless playable.
    virtual void StartMission(platform::vehicle::CarController* player);
    /// Stops the mission routine (a running step's own routine goes on); raises nothing.
    virtual void AbortMission(bool complet);
    /// Ends the mission as a success.
    virtual void EndMission();
    /// A step's countdown ran out: the marker back at the start, waiting, `win` false.
    void AbortMission(MissionStepBase* stepAborted);
    void HidePointer();
    /// Shows the marker, unless the mission is completed.
    void ShownPointer();

    void Start() override;

protected:
    virtual engine::Coroutine IE_MissionLogic();

private:
    void SetPointerActive(bool active) const;

    engine::RoutineHandle routine_;
};

}  // namespace RaceMissions
