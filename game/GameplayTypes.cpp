/*
 * Publishes the gameplay classes to the engine's TypeRegistry, pairing string names with C++ types
 * and member pointers so that content can refer to them. RegisterGameplayTypes runs one helper per
 * area, and each helper builds chains that open with a Register call and add members to the type
 * just named. Records here expose only fields, the one static class only methods, and components
 * mix fields, events, a property and methods. The strings are independent of the C++ identifiers:
 * renaming a member breaks the build at its pointer, while changing a string still compiles and
 * alters the name content must use.
 */
#include "game/GameplayTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "game/RewardedCoinsButton.hpp"
#include "game/ScreenSwitch.hpp"
#include "gameplay/car_shop/ButtonInCarShop.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"
#include "gameplay/garage/CarAISettings.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/garage/VehileSavedData.hpp"
#include "gameplay/missions/MissionBase.hpp"
#include "gameplay/missions/MissionManager.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
#include "gameplay/missions/MissionStepBase.hpp"
#include "gameplay/missions/MissionTargerPointer.hpp"
#include "gameplay/missions/MissionTimerPanel.hpp"
#include "gameplay/race/Ads_Call.hpp"
#include "gameplay/race/MoneyCollector.hpp"
#include "gameplay/race/MoneyPickUp.hpp"
#include "gameplay/race/RaceCheckpoint.hpp"
#include "gameplay/race/RaceCoinsPanel.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "gameplay/race/RaceLoop.hpp"

namespace Game {
namespace {

using engine::TypeRegistry;

// The using-directive is local to the function, so Race names do not leak into the helpers that
// work with Gameplay or RaceMissions.
void RegisterCoinTypes() {
    using namespace Race;
    // Registered as a static class, unlike the components below, and with methods only: content
    // can call the coin operations but gets no name for a stored balance.
    TypeRegistry::RegisterStatic<RaceCoinsSystem>("RaceCoinsSystem")
        .Method("AddCoins", &RaceCoinsSystem::AddCoins)
        .Method("TryUseCoins", &RaceCoinsSystem::TryUseCoins);
    // Each chained call applies to the type named at the head of its chain, so a line moved
    // elsewhere would pair a RaceCoinsPanel pointer with the wrong class.
    TypeRegistry::RegisterComponent<RaceCoinsPanel>("RaceCoinsPanel")
        .Field("_coinsText", &RaceCoinsPanel::_coinsText)
        .Method("ResetCoins", &RaceCoinsPanel::ResetCoins)
        .Method("ShowCoins", &RaceCoinsPanel::ShowCoins);
    TypeRegistry::RegisterComponent<MoneyPickUp>("MoneyPickUp")
        .Field("amount", &MoneyPickUp::amount)
        .Field("_particleSystem", &MoneyPickUp::_particleSystem);
    // Nothing is chained, so content can name the type but finds no members to set or call.
    TypeRegistry::RegisterComponent<MoneyCollector>("MoneyCollector");
    // coinsFromAds goes through a getter and a setter instead of a direct member pointer, so a
    // write runs set_coinsFromAds. RewardedCoinsButton reads the same getter for the amount in its
    // label.
    TypeRegistry::RegisterComponent<Ads_Call>("Ads_Call")
        .Property("coinsFromAds", &Ads_Call::coinsFromAds, &Ads_Call::set_coinsFromAds)
        .Method("Intirest_Reward", &Ads_Call::Intirest_Reward);
}

// The member pointers are formed in a free function, so the members listed must be accessible
// outside their class; making _imageMain private, for example, would stop this from compiling.
void RegisterShopTypes() {
    using namespace Gameplay;
    // The string repeats the C++ spelling "Vehile" as it stands, and content has to use that form.
    TypeRegistry::RegisterRecord<VehileContainerData>("VehileContainerData")
        .Field("openOnStart", &VehileContainerData::openOnStart)
        .Field("price", &VehileContainerData::price)
        .Field("id", &VehileContainerData::id)
        .Field("vehicle", &VehileContainerData::vehicle);
    // CarSelectionState publishes a similar field with a leading underscore,
    // "_vehileContainerDatas"; the two strings are not interchangeable.
    TypeRegistry::RegisterRecord<VehicleCatalog>("VehicleCatalog")
        .Field("vehileContainerDatas", &VehicleCatalog::vehileContainerDatas);
    // OnButtonClick is published as an event and OnTryButtonClick as a method, so the similar
    // names belong to different kinds of entry.
    TypeRegistry::RegisterComponent<ButtonInCarShop>("ButtonInCarShop")
        .Field("data", &ButtonInCarShop::data)
        .Field("_imageMain", &ButtonInCarShop::_imageMain)
        .Field("_imageBlock", &ButtonInCarShop::_imageBlock)
        .Field("_priceGO", &ButtonInCarShop::_priceGO)
        .Field("_priceText", &ButtonInCarShop::_priceText)
        .Field("_buttonIsOpen", &ButtonInCarShop::_buttonIsOpen)
        .Field("_openSprite", &ButtonInCarShop::_openSprite)
        .Field("_closeSprite", &ButtonInCarShop::_closeSprite)
        .Event("OnButtonClick", &ButtonInCarShop::OnButtonClick)
        .Method("OnTryButtonClick", &ButtonInCarShop::OnTryButtonClick)
        .Method("TryOpenButton", &ButtonInCarShop::TryOpenButton)
        .Method("SetButtonOpen", &ButtonInCarShop::SetButtonOpen);
}

// S shortens the member pointers only. The published name is spelled out as a string, so changing
// the alias leaves content untouched.
void RegisterGarageTypes() {
    using namespace Gameplay;
    using S = CarSelectionState;
    // Another member added to VehileSavedData stays unknown to the registry until it gets its own
    // Field line.
    TypeRegistry::RegisterRecord<VehileSavedData>("VehileSavedData")
        .Field("collisionHistories", &VehileSavedData::collisionHistories);
    // _adsCall is also read from C++ by RewardedCoinsButton: when it is empty, ShowRewarded
    // returns without asking for an advert. ShowAdsDone and ShowAdsFail are published here and
    // also called directly by that button's callbacks, so a change to either affects both routes.
    TypeRegistry::RegisterComponent<S>("CarSelectionState")
        .Event("OnPlayerChengCar", &S::OnPlayerChengCar)
        .Field("currentCar", &S::currentCar)
        .Field("spawnPosition", &S::spawnPosition)
        .Field("carCamera", &S::carCamera)
        .Field("_adsCall", &S::_adsCall)
        .Field("_CurrentVehileContainerData", &S::_CurrentVehileContainerData)
        .Field("_shopButton", &S::_shopButton)
        .Field("_selectUI", &S::_selectUI)
        .Field("_gameUI", &S::_gameUI)
        .Field("_rapairButton", &S::_rapairButton)
        .Field("_damage", &S::_damage)
        .Field("_text_rapairPrice", &S::_text_rapairPrice)
        .Field("_buttonLeftGO", &S::_buttonLeftGO)
        .Field("_buttonRightGO", &S::_buttonRightGO)
        .Field("_buttonADS", &S::_buttonADS)
        .Field("_vehileContainerDatas", &S::_vehileContainerDatas)
        .Field("_selectedIndex", &S::_selectedIndex)
        .Field("_firsLaunch", &S::_firsLaunch)
        .Field("driveSelectedOnStart", &S::driveSelectedOnStart)
        .Method("NextVehicle", &S::NextVehicle)
        .Method("PreviousVehicle", &S::PreviousVehicle)
        .Method("SelectVehicle", &S::SelectVehicle)
        .Method("DeSelectVehicle", &S::DeSelectVehicle)
        .Method("TryRapair", &S::TryRapair)
        .Method("ShowAdsDone", &S::ShowAdsDone)
        .Method("ShowAdsFail", &S::ShowAdsFail)
        .Method("ButtonTryShowADS", &S::ButtonTryShowADS);
    // _setPositionOnStart is a value content can set, while SetCarInStartPosition is an action it
    // can call by name; neither entry implies the other.
    TypeRegistry::RegisterComponent<CarAISettings>("CarAISettings")
        .Field("_aiCarController", &CarAISettings::_aiCarController)
        .Field("_setPositionOnStart", &CarAISettings::_setPositionOnStart)
        .Method("SetCarInStartPosition", &CarAISettings::SetCarInStartPosition);
}

// Method addresses are taken without a cast, so each method listed must have a single overload. A
// second EndRase, for example, would leave &RaceLoop::EndRase ambiguous until a cast picked one.
void RegisterRaceTypes() {
    using namespace Race;
    // collected is a plain field, so a value written through its member pointer does not run
    // CollectPoint.
    TypeRegistry::RegisterComponent<RaceCheckpoint>("RaceCheckpoint")
        .Event("OnPlayerEnter", &RaceCheckpoint::OnPlayerEnter)
        .Field("_pFX_playerIn", &RaceCheckpoint::_pFX_playerIn)
        .Field("_pFX_playerInLoop", &RaceCheckpoint::_pFX_playerInLoop)
        .Field("collected", &RaceCheckpoint::collected)
        .Field("isFailPoint", &RaceCheckpoint::isFailPoint)
        .Field("isFinishPoint", &RaceCheckpoint::isFinishPoint)
        .Field("id", &RaceCheckpoint::id)
        .Field("resetPosition", &RaceCheckpoint::resetPosition)
        .Field("_text", &RaceCheckpoint::_text)
        .Field("canvas", &RaceCheckpoint::canvas)
        .Method("CollectPoint", &RaceCheckpoint::CollectPoint)
        .Method("OnHit", &RaceCheckpoint::OnHit);
    // The Button_ methods are published so that controls can name them by string; changing such a
    // string leaves a binding that uses the old one without a target.
    TypeRegistry::RegisterComponent<RaceLoop>("RaceLoop")
        .Field("_selectionState", &RaceLoop::_selectionState)
        .Field("_ads", &RaceLoop::_ads)
        .Field("_raceFailed", &RaceLoop::_raceFailed)
        .Field("_checkpoints", &RaceLoop::_checkpoints)
        .Field("_checkpointsFail", &RaceLoop::_checkpointsFail)
        .Field("_currentCheckpoint", &RaceLoop::_currentCheckpoint)
        .Field("_reward", &RaceLoop::_reward)
        .Field("_repairPrice", &RaceLoop::_repairPrice)
        .Field("_rewardADS", &RaceLoop::_rewardADS)
        .Field("_endGameBlockPanel", &RaceLoop::_endGameBlockPanel)
        .Field("_winPanel", &RaceLoop::_winPanel)
        .Field("_failPanel", &RaceLoop::_failPanel)
        .Field("_adsShowIcon", &RaceLoop::_adsShowIcon)
        .Field("_rapairbutton", &RaceLoop::_rapairbutton)
        .Field("_lastCheckpoints", &RaceLoop::_lastCheckpoints)
        .Field("_nextLevel", &RaceLoop::_nextLevel)
        .Method("InintPoints", &RaceLoop::InintPoints)
        .Method("EndRase", &RaceLoop::EndRase)
        .Method("Button_OnTryResetCar", &RaceLoop::Button_OnTryResetCar)
        .Method("Button_NextLevel", &RaceLoop::Button_NextLevel)
        .Method("Button_ResetLevel", &RaceLoop::Button_ResetLevel)
        .Method("Button_GoToMainMenu", &RaceLoop::Button_GoToMainMenu);
}

// The game's own controls of the garage's screens.
void RegisterGarageControls() {
    // Apply takes no arguments: the two lists are its whole input, so they must be filled before a
    // control calls it.
    TypeRegistry::RegisterComponent<ScreenSwitch>("ScreenSwitch")
        .Field("show", &ScreenSwitch::show)
        .Field("hide", &ScreenSwitch::hide)
        .Method("Apply", &ScreenSwitch::Apply);
    // garage has to be set for the button to work: ShowRewarded returns at once when it, or its
    // _adsCall, is empty.
    TypeRegistry::RegisterComponent<RewardedCoinsButton>("RewardedCoinsButton")
        .Field("garage", &RewardedCoinsButton::garage)
        .Method("ShowRewarded", &RewardedCoinsButton::ShowRewarded);
}

void RegisterNavigatorTypes() {
    using namespace RaceMissions;
    using N = MissionNavigator;
    // Nested in MissionNavigator but published under the bare name "Node", so the string carries
    // no trace of the enclosing class.
    TypeRegistry::RegisterRecord<N::Node>("Node")
        .Field("position", &N::Node::position)
        .Field("gCost", &N::Node::gCost)
        .Field("hCost", &N::Node::hCost)
        .Field("index", &N::Node::index);
    // TryShowNavArrow and FindAllWaypoints are the only operations offered by name; a method used
    // just from C++ needs no entry.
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

// MissionNavigator is not registered here, although it shares the RaceMissions namespace:
// RegisterNavigatorTypes does that, together with its Node.
void RegisterMissionTypes() {
    using namespace RaceMissions;
    // The record keeps the spelling "Revard" while MissionBase's field is "reward"; searching for
    // one does not find the other.
    TypeRegistry::RegisterRecord<MissionRevardSE>("MissionRevardSE").Field("coins", &MissionRevardSE::coins);
    TypeRegistry::RegisterRecord<MissionResultSE>("MissionResultSE")
        .Field("win", &MissionResultSE::win)
        .Field("score", &MissionResultSE::score);
    // No method is listed, so content can configure a step but cannot call one by name.
    TypeRegistry::RegisterComponent<MissionStepBase>("MissionStepBase")
        .Field("type", &MissionStepBase::type)
        .Field("targetPoint", &MissionStepBase::targetPoint)
        .Field("_navigator", &MissionStepBase::_navigator)
        .Field("_distanseToEnd", &MissionStepBase::_distanseToEnd)
        .Field("_timer", &MissionStepBase::_timer)
        .Field("_targetPointerTransform", &MissionStepBase::_targetPointerTransform)
        .Field("_timerStarted", &MissionStepBase::_timerStarted);
    // "Targer" is part of the published name, whereas MissionBase's field is spelled
    // "_targetPointer".
    TypeRegistry::RegisterComponent<MissionTargerPointer>("MissionTargerPointer")
        .Field("_missionPrice", &MissionTargerPointer::_missionPrice)
        .Field("_pfxStep", &MissionTargerPointer::_pfxStep)
        .Field("_startPosition", &MissionTargerPointer::_startPosition);
    TypeRegistry::RegisterComponent<MissionTimerPanel>("MissionTimerPanel")
        .Field("_panelPivot", &MissionTimerPanel::_panelPivot)
        .Field("_text", &MissionTimerPanel::_text);
    // The chain offers the OnMissionEnd event but no method to start a mission; the start methods
    // with published names are on MissionManager.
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
    // Fields with and without the leading underscore are published alike, so the prefix does not
    // hide a member from content.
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

// The helpers sit in an unnamed namespace and cannot be reached from other source files, so a new
// helper has no effect until it is called here.
void RegisterGameplayTypes() {
    // The seven helpers register separate sets of types; a type moved between them must leave its
    // old helper, or it would be registered twice.
    RegisterCoinTypes();
    RegisterShopTypes();
    RegisterGarageTypes();
    RegisterRaceTypes();
    RegisterGarageControls();
    RegisterNavigatorTypes();
    RegisterMissionTypes();
}

}  // namespace Game
