#include "game/GameplayTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "game/RewardedCoinsButton.hpp"
#include "game/ScreenSwitch.hpp"
#include "gameplay/car_shop/ButtonInCarShop.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"
#include "gameplay/garage/CarAISettings.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/garage/VehileSavedData.hpp"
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

void RegisterCoinTypes() {
    using namespace Race;
    TypeRegistry::RegisterStatic<RaceCoinsSystem>("RaceCoinsSystem")
        .Method("AddCoins", &RaceCoinsSystem::AddCoins)
        .Method("TryUseCoins", &RaceCoinsSystem::TryUseCoins);
    TypeRegistry::RegisterComponent<RaceCoinsPanel>("RaceCoinsPanel")
        .Field("_coinsText", &RaceCoinsPanel::_coinsText)
        .Method("ResetCoins", &RaceCoinsPanel::ResetCoins)
        .Method("ShowCoins", &RaceCoinsPanel::ShowCoins);
    TypeRegistry::RegisterComponent<MoneyPickUp>("MoneyPickUp")
        .Field("amount", &MoneyPickUp::amount)
        .Field("_particleSystem", &MoneyPickUp::_particleSystem);
    TypeRegistry::RegisterComponent<MoneyCollector>("MoneyCollector");
    TypeRegistry::RegisterComponent<Ads_Call>("Ads_Call")
        .Property("coinsFromAds", &Ads_Call::coinsFromAds, &Ads_Call::set_coinsFromAds)
        .Method("Intirest_Reward", &Ads_Call::Intirest_Reward);
}

void RegisterShopTypes() {
    using namespace Gameplay;
    TypeRegistry::RegisterRecord<VehileContainerData>("VehileContainerData")
        .Field("openOnStart", &VehileContainerData::openOnStart)
        .Field("price", &VehileContainerData::price)
        .Field("id", &VehileContainerData::id)
        .Field("vehicle", &VehileContainerData::vehicle);
    TypeRegistry::RegisterRecord<VehicleCatalog>("VehicleCatalog")
        .Field("vehileContainerDatas", &VehicleCatalog::vehileContainerDatas);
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

void RegisterGarageTypes() {
    using namespace Gameplay;
    using S = CarSelectionState;
    TypeRegistry::RegisterRecord<VehileSavedData>("VehileSavedData")
        .Field("collisionHistories", &VehileSavedData::collisionHistories);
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
    TypeRegistry::RegisterComponent<CarAISettings>("CarAISettings")
        .Field("_aiCarController", &CarAISettings::_aiCarController)
        .Field("_setPositionOnStart", &CarAISettings::_setPositionOnStart)
        .Method("SetCarInStartPosition", &CarAISettings::SetCarInStartPosition);
}

void RegisterRaceTypes() {
    using namespace Race;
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
    TypeRegistry::RegisterComponent<ScreenSwitch>("ScreenSwitch")
        .Field("show", &ScreenSwitch::show)
        .Field("hide", &ScreenSwitch::hide)
        .Method("Apply", &ScreenSwitch::Apply);
    TypeRegistry::RegisterComponent<RewardedCoinsButton>("RewardedCoinsButton")
        .Field("garage", &RewardedCoinsButton::garage)
        .Method("ShowRewarded", &RewardedCoinsButton::ShowRewarded);
}

}  // namespace

void RegisterGameplayTypes() {
    RegisterCoinTypes();
    RegisterShopTypes();
    RegisterGarageTypes();
    RegisterRaceTypes();
    RegisterGarageControls();
}

}  // namespace Game
