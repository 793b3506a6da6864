#include "game/GameplayTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "gameplay/car_shop/ButtonInCarShop.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"
#include "gameplay/race/Ads_Call.hpp"
#include "gameplay/race/MoneyCollector.hpp"
#include "gameplay/race/MoneyPickUp.hpp"
#include "gameplay/race/RaceCoinsPanel.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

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

}  // namespace

void RegisterGameplayTypes() {
    RegisterCoinTypes();
    RegisterShopTypes();
}

}  // namespace Game
