#pragma once

#include <string>
#include <vector>

#include "engine/Button.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "gameplay/car_shop/ButtonInCarShop.hpp"
#include "gameplay/car_shop/VehileContainerData.hpp"
#include "gameplay/race/Ads_Call.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleCamera.hpp"
#include "platform/vehicle/VehicleDamage.hpp"

namespace Gameplay {

/// The garage: one catalogue car on show at the spawn point, flipped with the arrows, opened in
/// the car shop and driven off with its shop button; back in the garage it stands at rest again.
class CarSelectionState : public engine::Component {
public:
    static constexpr const char* kSelectedVehicleKey = "SelectedTrakonVehicle";
    static constexpr const char* kDamageKeyPrefix = "CarDamageStateData_";
    /// What a damage-record key holds when there is no record.
    static constexpr const char* kNoDamage = "---";

    /// Raised whenever the car in the garage changes: first with none, then with the new car.
    ZUV::SafeEvent<void(platform::vehicle::CarController*)> OnPlayerChengCar;
    /// The car on show or being driven.
    engine::Ref<platform::vehicle::CarController> currentCar;

    engine::Ref<engine::Transform> spawnPosition;
    /// The garage camera; the first of the scene when none is given.
    engine::Ref<platform::vehicle::VehicleCamera> carCamera;
    engine::Ref<Race::Ads_Call> _adsCall;
    VehileContainerData _CurrentVehileContainerData;
    engine::Ref<ButtonInCarShop> _shopButton;
    engine::Ref<engine::SceneObject> _selectUI, _gameUI;
    engine::Ref<engine::Button> _rapairButton;
    /// The damage the repair restores (the car on show's own, once one is spawned).
    engine::Ref<platform::vehicle::VehicleDamage> _damage;
    engine::Ref<engine::Text> _text_rapairPrice;
    engine::Ref<engine::SceneObject> _buttonLeftGO, _buttonRightGO;
    engine::Ref<engine::SceneObject> _buttonADS;
    std::vector<VehileContainerData> _vehileContainerDatas;
    int _selectedIndex = 0;
    bool _firsLaunch = true;
    /// A race's garage: opens on the stored selection ("SelectedTrakonVehicle") and drives it
    /// off at once instead of showing the first entry.
    bool driveSelectedOnStart = false;

    /// Shows the next entry, after the last the first.
    void NextVehicle();
    /// Shows the previous entry, before the first the last.
    void PreviousVehicle();
    /// Starts driving the car on show: the player's car, engine on, controllable.
    void SelectVehicle();
    /// Brings the car back to the spawn point, at rest and out of the player's hands.
    void DeSelectVehicle();
    /// The free repair of the car on show.
    void TryRapair();
    /// A watched advert's reward: its coins, and the advert offer only while the balance is below 0.
    void ShowAdsDone();
    void ShowAdsFail() {}
    void ButtonTryShowADS() {}
    int CalculatingRepairCoast() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void StartState();
    /// The stored selection, the first entry when none is stored or it is out of range.
    int StoredIndex() const;
    void SelectVehicles(int index);
    void InitSpawnVehicle(platform::vehicle::CarController* car, bool damaged, const VehileContainerData& carData);
    void ShopButton_OnButtonClick(ButtonInCarShop* button);
    /// A new car of `carData` at the spawn point, with its stored damage record applied (a
    /// record is used once); null when the entry has no drivable template.
    platform::vehicle::CarController* Spawn(const VehileContainerData& carData, bool& damaged);
    void SetOrbit(bool enabled) const;
    void SetArrows(bool shown) const;
    void ShowAdsOfferWhenInDebt() const;

    int shownIndex_ = -1;  ///< the entry on show, -1 for none
};

}  // namespace Gameplay
