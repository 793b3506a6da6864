/*
 * Keeps one catalogue car standing in the garage and hands it to the player and back. Start copies
 * the catalogue, the arrow methods step `_selectedIndex`, and SelectVehicles swaps the car: Spawn
 * creates it and InitSpawnVehicle publishes it through `currentCar` and `OnPlayerChengCar`.
 * SelectVehicle then starts the drive and stores the choice, while DeSelectVehicle puts the car
 * back at rest. A stored damage record hides the arrows until TryRapair succeeds or
 * DeSelectVehicle runs.
 */
#include "gameplay/garage/CarSelectionState.hpp"

#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"
#include "gameplay/garage/VehileSavedData.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "platform/vehicle/OrbitCamera.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace Gameplay {

using platform::vehicle::CarController;
using platform::vehicle::VehicleManager;

void CarSelectionState::OnEnable() {
    if (_shopButton) _shopButton->OnButtonClick += {this, &CarSelectionState::ShopButton_OnButtonClick};
    if (_rapairButton) {
        _rapairButton->onClick.AddListener({this, &CarSelectionState::TryRapair});
        // The repair button starts hidden each time the garage is enabled.
        _rapairButton->gameObject().SetActive(false);
    }
}

void CarSelectionState::OnDisable() {
    if (_shopButton) _shopButton->OnButtonClick -= {this, &CarSelectionState::ShopButton_OnButtonClick};
    if (_rapairButton) _rapairButton->onClick.RemoveAllListeners();
}

void CarSelectionState::Start() {
    if (!carCamera) carCamera = platform::vehicle::VehicleCamera::FindInScene();
    StartState();
}

// The garage opens on the first entry; an empty catalogue (already reported) leaves it empty.
void CarSelectionState::StartState() {
    // This copies the entries, but their `vehicle` pointers still share the catalogue's templates.
    _vehileContainerDatas = VehicleCatalog::Instance().vehileContainerDatas;
    _selectedIndex = 0;
    if (_vehileContainerDatas.empty()) {
        SetArrows(false);
        return;
    }
    if (!driveSelectedOnStart) {
        SelectVehicles(0);
        return;
    }
    _selectedIndex = StoredIndex();
    // The car must be spawned before SelectVehicle, which returns at once while `currentCar` is
    // null.
    SelectVehicles(_selectedIndex);
    SelectVehicle();
}

int CarSelectionState::StoredIndex() const {
    const int stored = engine::Prefs::GetInt(kSelectedVehicleKey, 0);
    // The catalogue may have shrunk since the index was stored: a stored 7 with 5 entries gives 0,
    // and so does -1.
    return stored >= 0 && stored < static_cast<int>(_vehileContainerDatas.size()) ? stored : 0;
}

void CarSelectionState::NextVehicle() {
    const int count = static_cast<int>(_vehileContainerDatas.size());
    if (count == 0) return;
    // Wraps at the end: with 3 entries, index 2 goes to 0. With a single entry the index stays 0
    // and SelectVehicles returns early.
    _selectedIndex = _selectedIndex + 1 >= count ? 0 : _selectedIndex + 1;
    SelectVehicles(_selectedIndex);
}

void CarSelectionState::PreviousVehicle() {
    const int count = static_cast<int>(_vehileContainerDatas.size());
    if (count == 0) return;
    // Wraps at the start: with 3 entries, index 0 goes to 2.
    _selectedIndex = _selectedIndex - 1 < 0 ? count - 1 : _selectedIndex - 1;
    SelectVehicles(_selectedIndex);
}

void CarSelectionState::SelectVehicles(int index) {
    // Asking for the entry already on show keeps its car; without this check the car would be
    // destroyed and spawned anew. `shownIndex_` starts at -1, so the first call gets through.
    if (index == shownIndex_) return;
    if (CarController* old = currentCar.get()) {
        // The old car goes before the new one is spawned, since both stand at the same spawn
        // point.
        old->gameObject().SetActive(false);
        engine::SceneObject::Destroy(&old->gameObject());
    }
    currentCar = nullptr;
    shownIndex_ = index;
    const VehileContainerData& carData = _vehileContainerDatas[static_cast<std::size_t>(index)];
    // Set before InitSpawnVehicle raises the event, because GarageCarCard reads the id from this
    // field when it is told of the new car.
    _CurrentVehileContainerData = carData;
    // Spawn sets this to true for a readable record and otherwise leaves it alone, so it has to
    // start as false.
    bool damaged = false;
    CarController* car = Spawn(carData, damaged);
    InitSpawnVehicle(car, damaged, carData);
    // The touch-screen controls are set once per component, after its first car has been shown.
    if (_firsLaunch) {
        _firsLaunch = false;
        VehicleManager::SetMobileController(platform::vehicle::ControllerMode::TouchScreen);
    }
}

// A record that is not one (not the engine's JSON form of a damage record) counts as none,
// and is cleared all the same.
CarController* CarSelectionState::Spawn(const VehileContainerData& carData, bool& damaged) {
    CarController* car = nullptr;
    if (!carData.vehicle) engine::Log::Error("Car \"" + carData.id + "\" has no car template");
    else if (spawnPosition)
        car = VehicleManager::Spawn(*carData.vehicle, spawnPosition->position(), spawnPosition->rotation(), false,
                                    false, false);
    // Each car has its own key: the id "abc" gives "CarDamageStateData_abc".
    const std::string key = kDamageKeyPrefix + carData.id;
    const std::string stored = engine::Prefs::GetString(key, kNoDamage);
    if (stored == kNoDamage) return car;
    // Resetting the key before parsing means an unreadable record is warned about once, not each
    // time the car is shown.
    engine::Prefs::SetString(key, kNoDamage);
    const auto record = VehileSavedData::Parse(stored);
    if (!record) {
        engine::Log::Warning("The damage record of car \"" + carData.id + "\" cannot be read; it is dropped");
        return car;
    }
    damaged = true;
    if (car)
        if (auto* damage = car->GetComponent<platform::vehicle::VehicleDamage>())
            damage->Apply(record->collisionHistories);
    return car;
}

// The shop button always shows the car on show, damaged or not: it must never offer another car.
void CarSelectionState::InitSpawnVehicle(CarController* car, bool damaged, const VehileContainerData& carData) {
    // Listeners hear null first, so they let go of the old car before they get the new one;
    // MissionManager clears its player car and the navigator's agent here.
    OnPlayerChengCar.Invoke(nullptr);
    if (car) {
        car->gameObject().SetActive(true);
        VehicleManager::set_activePlayerVehicle(car);
        if (auto* damage = car->GetComponent<platform::vehicle::VehicleDamage>()) _damage = damage;
    }
    SetOrbit(true);
    // Assigned before the second Invoke, so a listener that reads `currentCar` finds the same car
    // it is being passed.
    currentCar = car;
    OnPlayerChengCar.Invoke(car);
    if (_shopButton) _shopButton->InitCarButton(carData);
    if (_text_rapairPrice) _text_rapairPrice->text = "0";
    // A car shown with a damage record hides the arrows, so the player cannot flip past it.
    SetArrows(!damaged);
}

void CarSelectionState::ShopButton_OnButtonClick(ButtonInCarShop*) {
    engine::Log::Info("ShopButton_OnButtonClick");
    if (_adsCall) _adsCall->Intirest_Reward();
    if (_gameUI) _gameUI->SetActive(true);
    if (_selectUI) _selectUI->SetActive(false);
    SelectVehicle();
}

void CarSelectionState::SelectVehicle() {
    CarController* car = currentCar.get();
    // With no car on show nothing is registered, and the stored selection stays as it was.
    if (!car) return;
    VehicleManager::RegisterPlayerVehicle(car);
    VehicleManager::StartEngine(car);
    VehicleManager::SetCanControl(car, true);
    // The position in the catalogue is stored, not the car's id, so the order of the entries is
    // part of what the saved value means. StoredIndex reads it back when `driveSelectedOnStart` is
    // set.
    engine::Prefs::SetInt(kSelectedVehicleKey, _selectedIndex);
    engine::Prefs::Save();
    SetOrbit(false);
}

// Back at the spawn point the arrows return, also for a car shown with a damage record.
void CarSelectionState::DeSelectVehicle() {
    VehicleManager::DeRegisterPlayerVehicle();
    if (CarController* car = currentCar.get()) {
        if (spawnPosition) {
            car->transform().set_position(spawnPosition->position());
            car->transform().set_rotation(spawnPosition->rotation());
        }
        VehicleManager::KillEngine(car);
        VehicleManager::SetCanControl(car, false);
        // Moving the transform does not stop the body, so both velocities are zeroed; otherwise
        // the car would carry its speed from the drive into the garage.
        if (engine::Rigidbody* body = car->body()) {
            body->ResetInertiaTensor();
            body->velocity = {0, 0, 0};
            body->angularVelocity = {0, 0, 0};
        }
    }
    SetOrbit(true);
    if (_rapairButton) _rapairButton->gameObject().SetActive(false);
    if (_text_rapairPrice) _text_rapairPrice->text = "0";
    ShowAdsOfferWhenInDebt();
    SetArrows(!_vehileContainerDatas.empty());
}

void CarSelectionState::TryRapair() {
    // When the coins are refused the method ends here: the advert button appears, and the damage,
    // the repair button and the arrows stay unchanged.
    if (!Race::RaceCoinsSystem::TryUseCoins(CalculatingRepairCoast())) {
        if (_buttonADS) _buttonADS->SetActive(true);
        return;
    }
    if (_damage) {
        _damage->repairNow = true;
        _damage->UpdateRepair();
    }
    if (_rapairButton) _rapairButton->gameObject().SetActive(false);
    SetArrows(!_vehileContainerDatas.empty());
}

void CarSelectionState::ShowAdsDone() {
    // The reward amount comes from `_adsCall` when one is set, otherwise from the class default.
    // The coins are added first, so the offer below is judged on the new balance.
    Race::RaceCoinsSystem::AddCoins(_adsCall ? _adsCall->coinsFromAds() : Race::Ads_Call::kDefaultCoinsFromAds);
    ShowAdsOfferWhenInDebt();
}

void CarSelectionState::ShowAdsOfferWhenInDebt() const {
    // A balance of 0 hides the offer and -1 shows it.
    if (_buttonADS) _buttonADS->SetActive(Race::RaceCoinsSystem::GetCoins() < 0);
}

void CarSelectionState::SetOrbit(bool enabled) const {
    if (carCamera)
        if (auto* orbit = carCamera->orbit()) orbit->set_enabled(enabled);
}

void CarSelectionState::SetArrows(bool shown) const {
    if (_buttonLeftGO) _buttonLeftGO->SetActive(shown);
    if (_buttonRightGO) _buttonRightGO->SetActive(shown);
}

}  // namespace Gameplay
