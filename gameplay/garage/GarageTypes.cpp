/*
 * Declares the garage's types to the engine's type registry, so that their fields, events and
 * methods can be reached by name. One record and three components are described, each in a chain
 * of calls that pairs a string with a member pointer. The strings repeat the C++ member names but
 * do not follow them: renaming a member leaves its string as it was, and anything that looks it up
 * by the old string depends on that.
 */
#include "gameplay/garage/GarageTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "gameplay/garage/CarAISettings.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/garage/GarageCarCard.hpp"
#include "gameplay/garage/VehileSavedData.hpp"

namespace Gameplay {

void RegisterGarageTypes() {
    using engine::TypeRegistry;
    using S = CarSelectionState;
    // The damage record that VehileSavedData::Parse reads has this one field.
    TypeRegistry::RegisterRecord<VehileSavedData>("VehileSavedData")
        .Field("collisionHistories", &VehileSavedData::collisionHistories);
    // Private members such as `shownIndex_` are left out. ShowAdsFail and ButtonTryShowADS have
    // empty bodies but are listed too, so their names can still be looked up.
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
    // ShowCar is not listed, as it is reached through the garage's event; Refresh needs no
    // argument and does the same for the current car.
    TypeRegistry::RegisterComponent<GarageCarCard>("GarageCarCard")
        .Field("garage", &GarageCarCard::garage)
        .Field("_name", &GarageCarCard::_name)
        .Field("_speed", &GarageCarCard::_speed)
        .Field("_handling", &GarageCarCard::_handling)
        .Method("Refresh", &GarageCarCard::Refresh);
    TypeRegistry::RegisterComponent<CarAISettings>("CarAISettings")
        .Field("_aiCarController", &CarAISettings::_aiCarController)
        .Field("_setPositionOnStart", &CarAISettings::_setPositionOnStart)
        .Method("SetCarInStartPosition", &CarAISettings::SetCarInStartPosition);
}

}  // namespace Gameplay
