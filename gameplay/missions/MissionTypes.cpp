/*
 * Registers the mission components and records with the type registry under the names content
 * uses. RegisterMissionTypes is the entry point and calls the two helpers, one for the navigator
 * and one for the rest. The strings are separate from the C++ names: a member can be renamed while
 * its string stays, whereas a changed string no longer matches content written with the former
 * one.
 */
#include "gameplay/missions/MissionTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "gameplay/missions/MissionBanner.hpp"
#include "gameplay/missions/MissionBase.hpp"
#include "gameplay/missions/MissionManager.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
#include "gameplay/missions/MissionStepBase.hpp"
#include "gameplay/missions/MissionTargerPointer.hpp"
#include "gameplay/missions/MissionTimerPanel.hpp"

namespace RaceMissions {
namespace {

using engine::TypeRegistry;

void RegisterNavigatorTypes() {
    using N = MissionNavigator;
    // parent and container are left out; parent is a place in the graph of the last search and
    // means nothing outside it.
    TypeRegistry::RegisterRecord<N::Node>("Node")
        .Field("position", &N::Node::position)
        .Field("gCost", &N::Node::gCost)
        .Field("hCost", &N::Node::hCost)
        .Field("index", &N::Node::index);
    // The graph, builtFrom_, built_ and route_ are not registered; the first search fills them
    // from waypointsContainers.
    TypeRegistry::RegisterComponent<N>("MissionNavigator")
        .Field("agent", &N::agent)
        .Field("target", &N::target)
        .Field("_arrowPivot", &N::_arrowPivot)
        .Field("_lineRenderer", &N::_lineRenderer)
        .Field("waypointsContainers", &N::waypointsContainers)
        .Field("_minimalDistanceToShowLine", &N::_minimalDistanceToShowLine)
        .Field("path", &N::path)
        .Field("reverseOrDifferentContainerCostMultiplier", &N::reverseOrDifferentContainerCostMultiplier)
        .Method("TryShowNavArrow", &N::TryShowNavArrow)
        .Method("FindAllWaypoints", &N::FindAllWaypoints);
}

void RegisterMissionParts() {
    TypeRegistry::RegisterRecord<MissionRevardSE>("MissionRevardSE").Field("coins", &MissionRevardSE::coins);
    TypeRegistry::RegisterRecord<MissionResultSE>("MissionResultSE")
        .Field("win", &MissionResultSE::win)
        .Field("score", &MissionResultSE::score);
    // _timer is both the authored limit and the running countdown, so after a run it holds the
    // time left. The authored copy and the expired flag are private and not registered.
    TypeRegistry::RegisterComponent<MissionStepBase>("MissionStepBase")
        .Field("type", &MissionStepBase::type)
        .Field("targetPoint", &MissionStepBase::targetPoint)
        .Field("_navigator", &MissionStepBase::_navigator)
        .Field("_distanseToEnd", &MissionStepBase::_distanseToEnd)
        .Field("_timer", &MissionStepBase::_timer)
        .Field("_targetPointerTransform", &MissionStepBase::_targetPointerTransform)
        .Field("_timerStarted", &MissionStepBase::_timerStarted);
    // An authored _startPosition lasts only until OnEnable, which overwrites it with the marker's
    // place unless a run is on.
    TypeRegistry::RegisterComponent<MissionTargerPointer>("MissionTargerPointer")
        .Field("_missionPrice", &MissionTargerPointer::_missionPrice)
        .Field("_pfxStep", &MissionTargerPointer::_pfxStep)
        .Field("_startPosition", &MissionTargerPointer::_startPosition);
    TypeRegistry::RegisterComponent<MissionTimerPanel>("MissionTimerPanel")
        .Field("_panelPivot", &MissionTimerPanel::_panelPivot)
        .Field("_text", &MissionTimerPanel::_text);
    TypeRegistry::RegisterComponent<MissionBanner>("MissionBanner")
        .Field("_panel", &MissionBanner::_panel)
        .Field("_text", &MissionBanner::_text)
        .Field("_seconds", &MissionBanner::_seconds, 0.f, 60.f);
    TypeRegistry::RegisterComponent<MissionBase>("MissionBase")
        .Event("OnMissionEnd", &MissionBase::OnMissionEnd)
        .Field("completed", &MissionBase::completed)
        .Field("isActive", &MissionBase::isActive)
        .Field("missionType", &MissionBase::missionType)
        .Field("missionStartType", &MissionBase::missionStartType)
        .Field("reward", &MissionBase::reward)
        .Field("missionSteps", &MissionBase::missionSteps)
        .Field("_targetPointer", &MissionBase::_targetPointer)
        .Field("_player", &MissionBase::_player)
        .Field("_pfx_stepDone", &MissionBase::_pfx_stepDone);
    using M = MissionManager;
    // _missionButtonShown and _nearestMission hold running state, yet are registered beside the
    // references. Of the methods, only the two that start a mission are listed.
    TypeRegistry::RegisterComponent<M>("MissionManager")
        .Field("playerCar", &M::playerCar)
        .Field("carSelectState", &M::carSelectState)
        .Field("currentMission", &M::currentMission)
        .Field("navigator", &M::navigator)
        .Field("_missionButtonGO", &M::_missionButtonGO)
        .Field("_missionButton", &M::_missionButton)
        .Field("missionWaitToStart", &M::missionWaitToStart)
        .Field("_pfxStartMission", &M::_pfxStartMission)
        .Field("_missionButtonShown", &M::_missionButtonShown)
        .Field("_nearestMission", &M::_nearestMission)
        .Method("TryStartNearestMission", &M::TryStartNearestMission)
        .Method("TryStartCurrentMission", &M::TryStartCurrentMission);
}

}  // namespace

void RegisterMissionTypes() {
    // The helpers register only what is written out in them, so a new mission type needs its own
    // entry in one of them.
    RegisterNavigatorTypes();
    RegisterMissionParts();
}

}  // namespace RaceMissions
