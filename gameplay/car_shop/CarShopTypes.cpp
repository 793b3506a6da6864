/*
 * Describes the car shop's types to the engine's type registry, so that their fields, event and
 * methods can be reached by name. The strings are the names content uses, so renaming one here
 * also means changing the content.
 */
#include "gameplay/car_shop/CarShopTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "gameplay/car_shop/ButtonInCarShop.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"

namespace Gameplay {

void RegisterCarShopTypes() {
    using engine::TypeRegistry;
    // VehicleCatalog.cpp reads each catalogue entry through this record, so it must be registered
    // before the catalogue is first loaded.
    TypeRegistry::RegisterRecord<VehileContainerData>("VehileContainerData")
        .Field("openOnStart", &VehileContainerData::openOnStart)
        .Field("price", &VehileContainerData::price)
        .Field("id", &VehileContainerData::id)
        .Field("vehicle", &VehileContainerData::vehicle);
    // The catalogue's loader looks up "vehileContainerDatas" by its own literal, so the two
    // spellings must stay the same.
    TypeRegistry::RegisterRecord<VehicleCatalog>("VehicleCatalog")
        .Field("vehileContainerDatas", &VehicleCatalog::vehileContainerDatas);
    // `_buttonIsOpen` is registered too, but InitCarButton overwrites whatever value it held.
    TypeRegistry::RegisterComponent<ButtonInCarShop>("ButtonInCarShop")
        .Field("data", &ButtonInCarShop::data)
        .Field("_imageMain", &ButtonInCarShop::_imageMain)
        .Field("_imageBlock", &ButtonInCarShop::_imageBlock)
        .Field("_priceGO", &ButtonInCarShop::_priceGO)
        .Field("_priceText", &ButtonInCarShop::_priceText)
        .Field("_notForSale", &ButtonInCarShop::_notForSale)
        .Field("_buttonIsOpen", &ButtonInCarShop::_buttonIsOpen)
        .Field("_openSprite", &ButtonInCarShop::_openSprite)
        .Field("_closeSprite", &ButtonInCarShop::_closeSprite)
        .Event("OnButtonClick", &ButtonInCarShop::OnButtonClick)
        .Method("OnTryButtonClick", &ButtonInCarShop::OnTryButtonClick)
        .Method("TryOpenButton", &ButtonInCarShop::TryOpenButton)
        .Method("SetButtonOpen", &ButtonInCarShop::SetButtonOpen);
}

}  // namespace Gameplay
