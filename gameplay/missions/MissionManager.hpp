#pragma once

#include <vector>

#include "engine/Button.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ParticleEffect.hpp"
#include "engine/SceneObject.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/missions/MissionBase.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
#include "platform/vehicle/CarController.hpp"

namespace RaceMissions {

/// Offers the mission whose marker the player's car stops near, starts it from the start
/// button and takes its end.
class MissionManager : public engine::Component {
public:
    /// A waiting mission is offered while the car is closer than this to its marker.
    static constexpr float kStartDistance = 5;

    engine::Ref<platform::vehicle::CarController> playerCar;
    engine::Ref<Gameplay::CarSelectionState> carSelectState;
    engine::Ref<MissionBase> currentMission;
    engine::Ref<MissionNavigator> navigator;
    engine::Ref<engine::SceneObject> _missionButtonGO;
    engine::Ref<engine::Button> _missionButton;
    /// Every mission of the scene, in the order in which they are offered.
    std::vector<engine::Ref<MissionBase>> missionWaitToStart;
    engine::Ref<engine::ParticleEffect> _pfxStartMission;
    bool _missionButtonShown = false;
    engine::Ref<MissionBase> _nearestMission;

    /// The start button's click: starts the mission it offers.
    void TryStartNearestMission();
    void TryStartCurrentMission();
    void ShowStartMissionButton(MissionBase* mission);
    void HideStartMissionButton();
    /// Hides the marker of every mission but `mission`.
    void HideOuthersMission(MissionBase* mission);
    void CurrentMission_OnMissionEnd(MissionBase* mission, MissionResultSE result);
    void CarSelectionState_OnPlayerChengCar(platform::vehicle::CarController* car);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    /// Keeps the shown button while the car stays within reach, else offers the first
    /// startable mission in reach.
    void TryFindeMissionToStart();
    /// The car is closer than `limit` to the mission's marker (or at it, when `inclusive`);
    /// never without a car.
    bool CarWithin(const MissionBase& mission, float limit, bool inclusive) const;
};

}  // namespace RaceMissions
