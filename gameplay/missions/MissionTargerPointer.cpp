/*
 * Switches a mission's marker between waiting at its start and running, with missionActive_
 * deciding whether OnEnable records the start.
 */
#include "gameplay/missions/MissionTargerPointer.hpp"

#include "engine/Transform.hpp"

namespace RaceMissions {

void MissionTargerPointer::OnEnable() {
    if (!missionActive_) _startPosition = transform().position();
}

void MissionTargerPointer::SetStepMode(bool on) {
    if (_pfxStep) _pfxStep->gameObject().SetActive(on);
}

void MissionTargerPointer::SetMissionActiveMode(bool active) {
    missionActive_ = active;
    if (_missionPrice) _missionPrice->SetActive(!active);
    // Either change hides the step effect, so SetStepMode(true) has to come afterwards.
    SetStepMode(false);
}

void MissionTargerPointer::ResetToStartState() {
    transform().set_position(_startPosition);
    SetMissionActiveMode(false);
    SetStepMode(false);
}

}  // namespace RaceMissions
