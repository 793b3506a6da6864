/*
 * Offers the player a nearby mission and follows it until it ends. Update searches
 * `missionWaitToStart` while no mission is current; a hit shows the start button, and pressing it
 * makes that mission current and starts it. The other missions' markers are hidden during the run
 * and return when `OnMissionEnd` arrives. The player's car comes from the garage's
 * `OnPlayerChengCar`, and without a car no mission counts as near.
 */
#include "gameplay/missions/MissionManager.hpp"

#include <glm/geometric.hpp>

#include "engine/Log.hpp"
#include "engine/Transform.hpp"

namespace RaceMissions {

using platform::vehicle::CarController;

namespace {

std::string NameOf(const MissionBase* mission) { return mission ? mission->name() : std::string(); }

}  // namespace

void MissionManager::OnEnable() {
    if (carSelectState) carSelectState->OnPlayerChengCar += {this, &MissionManager::CarSelectionState_OnPlayerChengCar};
}

void MissionManager::OnDisable() {
    if (carSelectState) carSelectState->OnPlayerChengCar -= {this, &MissionManager::CarSelectionState_OnPlayerChengCar};
}

void MissionManager::Start() {
    if (_missionButton) _missionButton->onClick.AddListener({this, &MissionManager::TryStartNearestMission});
}

void MissionManager::Update() {
    if (!currentMission) TryFindeMissionToStart();
}

bool MissionManager::CarWithin(const MissionBase& mission, float limit, bool inclusive) const {
    if (!playerCar) return false;
    const float d = glm::distance(playerCar->transform().position(), mission.pointToStart());
    return inclusive ? d <= limit : d < limit;
}

void MissionManager::TryFindeMissionToStart() {
    if (_missionButtonShown) {
        // While the button is up, its mission is kept until the car leaves the circle, even if
        // another mission is also in range.
        if (!_nearestMission || !CarWithin(*_nearestMission, kStartDistance, true)) HideStartMissionButton();
        return;
    }
    // The first match in list order wins, not the closest one.
    for (const engine::Ref<MissionBase>& ref : missionWaitToStart) {
        const MissionBase* mission = ref.get();
        if (!mission || mission->missionStartType != MissionStartType::canBeStartInCircle || mission->completed ||
            mission->isActive)
            continue;
        // The limit itself is excluded here but included in the check above: a car exactly at
        // `kStartDistance` keeps a shown button but does not bring up a hidden one.
        if (CarWithin(*mission, kStartDistance, false)) {
            ShowStartMissionButton(ref.get());
            return;
        }
    }
    HideStartMissionButton();
}

void MissionManager::TryStartNearestMission() {
    if (!_nearestMission || !_missionButtonShown) return;
    // Copied first, because TryStartCurrentMission hides the button and that clears
    // `_nearestMission`.
    currentMission = _nearestMission;
    engine::Log::Info("TryStartNearestMission");
    TryStartCurrentMission();
}

void MissionManager::TryStartCurrentMission() {
    HideStartMissionButton();
    MissionBase* mission = currentMission.get();
    if (mission && !mission->playable()) {
        currentMission = nullptr;  // reported at its start: never run
        return;
    }
    if (!mission || mission->isActive || mission->completed) return;
    if (_pfxStartMission) {
        _pfxStartMission->transform().set_position(mission->pointToStart());
        _pfxStartMission->Play();
    }
    mission->StartMission(playerCar.get());
    // Subscribing after the start misses nothing with MissionBase's routine, which pauses once
    // before its first step.
    mission->OnMissionEnd += {this, &MissionManager::CurrentMission_OnMissionEnd};
    HideOuthersMission(mission);
}

void MissionManager::ShowStartMissionButton(MissionBase* mission) {
    _missionButtonShown = true;
    _nearestMission = mission;
    if (_missionButtonGO) _missionButtonGO->SetActive(true);
}

void MissionManager::HideStartMissionButton() {
    _missionButtonShown = false;
    _nearestMission = nullptr;
    if (_missionButtonGO) _missionButtonGO->SetActive(false);
}

void MissionManager::HideOuthersMission(MissionBase* mission) {
    for (const engine::Ref<MissionBase>& ref : missionWaitToStart)
        if (ref && ref.get() != mission) ref->HidePointer();
}

void MissionManager::CurrentMission_OnMissionEnd(MissionBase* mission, MissionResultSE result) {
    if (currentMission) currentMission->OnMissionEnd -= {this, &MissionManager::CurrentMission_OnMissionEnd};
    // The end of a mission other than the current one is logged and leaves `currentMission` set.
    if (currentMission.get() != mission) {
        engine::Log::Info(" >>> не та місія : " + NameOf(currentMission.get()) + " -- " + NameOf(mission));
    } else {
        engine::Log::Info(" >>> mission end : " + NameOf(mission) + " -- completed " + (result.win ? "True" : "False"));
        // Clearing this lets Update search for missions again.
        currentMission = nullptr;
    }
    // The ended mission is skipped because its routine has set its own marker: hidden after a win,
    // shown after a failed step. Completed missions stay hidden through ShownPointer.
    for (const engine::Ref<MissionBase>& ref : missionWaitToStart)
        if (ref && ref.get() != mission) ref->ShownPointer();
}

void MissionManager::CarSelectionState_OnPlayerChengCar(CarController* car) {
    playerCar = car;
    if (navigator) navigator->SetPlayerAgent(car ? &car->transform() : nullptr);
}

}  // namespace RaceMissions
