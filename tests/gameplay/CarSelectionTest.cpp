/*
 * Works the garage through its fields and calls and checks what that leaves in the scene, in
 * VehicleManager and in Prefs. The Garage fixture wires a CarSelectionState to plain screens and
 * buttons and wakes it, so its tests start with the first car on show. Arrows swap the car, the
 * shop button can start driving it, and DeSelectVehicle brings it back. Change events gather in a
 * list, which a test clears before the action it measures. EmptyGarage builds its own garage,
 * because the catalogue must be out of reach before the component looks for it.
 */
#include <climits>
#include <string>
#include <vector>

#include "engine/Button.hpp"
#include "engine/Collider.hpp"
#include "engine/Image.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "gameplay/garage/CarAISettings.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "platform/vehicle/AICarController.hpp"
#include "platform/vehicle/OrbitCamera.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::SceneObject;
using Gameplay::CarSelectionState;
using platform::vehicle::CarController;
using platform::vehicle::VehicleManager;

// A garage as the city holds it: spawn point, camera with its orbit, screens, arrows, shop,
// repair and advert buttons, over the test catalogue (an open car, a priced one, one not for sale).
class Garage : public zuv::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        auto* ground = SceneObject::Create("Ground");
        ground->transform().set_position({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
        auto* cameraObject = SceneObject::Create("Camera");
        orbit = cameraObject->AddComponent<platform::vehicle::OrbitCamera>();
        cameraObject->AddComponent<platform::vehicle::VehicleCamera>();
        auto* root = SceneObject::Create("Garage");
        // The garage stays inactive until its references and the listener are set. The listener
        // has to be there before SetActive(true), since the opening test expects the very first
        // pair of change events.
        root->SetActive(false);
        spawn = SceneObject::Create("Spawn", &root->transform());
        spawn->transform().set_position({0, 1, 5});
        garage = root->AddComponent<CarSelectionState>();
        garage->spawnPosition = &spawn->transform();
        garage->_adsCall = root->AddComponent<Race::Ads_Call>();
        garage->_selectUI = SceneObject::CreateUI("SelectUI");
        garage->_gameUI = SceneObject::CreateUI("GameUI");
        // The driving screen starts hidden, so its showing up later proves that the drive swapped
        // the screens.
        garage->_gameUI->SetActive(false);
        garage->_buttonLeftGO = SceneObject::CreateUI("Left", &garage->_selectUI->transform());
        garage->_buttonRightGO = SceneObject::CreateUI("Right", &garage->_selectUI->transform());
        garage->_buttonADS = SceneObject::CreateUI("Ads", &garage->_selectUI->transform());
        auto* repair = SceneObject::CreateUI("Repair", &garage->_selectUI->transform());
        repair->AddComponent<engine::Image>();
        garage->_rapairButton = repair->AddComponent<engine::Button>();
        garage->_text_rapairPrice =
            SceneObject::CreateUI("RepairPrice", &repair->transform())->AddComponent<engine::Text>();
        auto* shop = SceneObject::CreateUI("Shop", &garage->_selectUI->transform());
        garage->_shopButton = shop->AddComponent<Gameplay::ButtonInCarShop>();
        garage->OnPlayerChengCar += [this](CarController* car) { changes.push_back(car); };
        root->SetActive(true);
        Step();
    }

    std::string ShownId() const { return garage->_CurrentVehileContainerData.id; }
    // Counts depth first through the children, so a car is found however deep it hangs, even below
    // another car.
    static int CarsIn(const SceneObject& object) {
        int cars = object.GetComponent<CarController>() ? 1 : 0;
        for (const auto& child : object.children()) cars += CarsIn(*child);
        return cars;
    }
    static int CarsInScene() {
        int cars = 0;
        engine::World::Get().scenes().ForEachRoot([&](SceneObject& root) { cars += CarsIn(root); });
        return cars;
    }
    bool Arrows() const { return garage->_buttonLeftGO->activeSelf() && garage->_buttonRightGO->activeSelf(); }

    CarSelectionState* garage = nullptr;
    SceneObject* spawn = nullptr;
    platform::vehicle::OrbitCamera* orbit = nullptr;
    std::vector<CarController*> changes;
};

TEST_F(Garage, OpensOnTheFirstCarAtTheSpawnPointInTouchControls) {
    EXPECT_EQ(ShownId(), "hatch");
    ASSERT_TRUE(garage->currentCar);
    // A change is announced twice: null first, then the new car, so a listener can let go of the
    // old pointer. The first opening does the same, though no car came before it.
    EXPECT_EQ(changes, (std::vector<CarController*>{nullptr, garage->currentCar.get()}));
    // The car on show is the active vehicle but not yet the player's; playerVehicle stays null
    // until the shop button starts the drive.
    EXPECT_EQ(VehicleManager::activePlayerVehicle(), garage->currentCar.get());
    EXPECT_EQ(VehicleManager::playerVehicle(), nullptr);
    EXPECT_FALSE(garage->currentCar->canControl);
    EXPECT_FALSE(garage->currentCar->engineRunning());
    EXPECT_EQ(VehicleManager::controllerMode(), platform::vehicle::ControllerMode::TouchScreen);
    EXPECT_TRUE(orbit->enabled());
    EXPECT_FALSE(garage->_rapairButton->gameObject().activeSelf());
    EXPECT_EQ(garage->_text_rapairPrice->text, "0");
    EXPECT_FALSE(garage->_firsLaunch);
    EXPECT_TRUE(Arrows());
}

TEST_F(Garage, TheArrowsWrapBothWaysWithOneCarAtATime) {
    struct Flip {
        bool next;
        std::string id;
    };
    // The catalogue order is hatch, coupe, prototype. Back from index 0 wraps to 2 and forward
    // from 2 wraps to 0, so the five flips cover both edges and end on the hatch again.
    for (const Flip& flip : {Flip{false, "prototype"}, Flip{true, "hatch"}, Flip{true, "coupe"},
                             Flip{true, "prototype"}, Flip{true, "hatch"}}) {
        const std::string& id = flip.id;
        changes.clear();
        if (flip.next) garage->NextVehicle();
        else garage->PreviousVehicle();
        Step();
        EXPECT_EQ(ShownId(), id);
        EXPECT_EQ(changes, (std::vector<CarController*>{nullptr, garage->currentCar.get()})) << id;
        // The replaced car must be gone from the whole scene after one step, whatever it was
        // parented to.
        EXPECT_EQ(CarsInScene(), 1) << id;
    }
    EXPECT_EQ(garage->_shopButton->data.id, "hatch");
}

TEST_F(Garage, WithOneCarTheArrowsSpawnNothing) {
    // With one entry both directions wrap to index 0, the car already on show. Spawning it again
    // would announce a change and give a new pointer, so both are checked.
    garage->_vehileContainerDatas.resize(1);
    const CarController* shown = garage->currentCar.get();
    changes.clear();
    garage->NextVehicle();
    garage->PreviousVehicle();
    Step();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(garage->currentCar.get(), shown);
}

TEST_F(Garage, TheShopButtonOfAnOpenCarDrivesItAndTheGarageButtonBringsItBackAtRest) {
    garage->_shopButton->OnTryButtonClick();
    EXPECT_EQ(CountLog("ShopButton_OnButtonClick"), 1);
    CarController* car = garage->currentCar.get();
    EXPECT_EQ(VehicleManager::playerVehicle(), car);
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(car->engineRunning());
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(garage->_gameUI->activeSelf());
    EXPECT_FALSE(garage->_selectUI->activeSelf());
    // The default of -1 tells a missing entry from a stored index 0, the hatch.
    EXPECT_EQ(engine::Prefs::GetInt("SelectedTrakonVehicle", -1), 0);
    // The car is moved away and set moving so that the return has a place and a speed to undo. The
    // debt is stored before DeSelectVehicle because the advert offer checked at the end depends on
    // it.
    car->transform().set_position({20, 1, 30});
    car->body()->velocity = {5, 0, 3};
    engine::Prefs::SetInt(Race::RaceCoinsSystem::RACE_COINS_PATH, -5);
    garage->DeSelectVehicle();
    EXPECT_EQ(VehicleManager::playerVehicle(), nullptr);
    EXPECT_EQ(car->transform().position(), spawn->transform().position());
    EXPECT_EQ(car->body()->velocity, glm::vec3(0));
    EXPECT_EQ(car->body()->angularVelocity, glm::vec3(0));
    EXPECT_FALSE(car->canControl);
    EXPECT_FALSE(car->engineRunning());
    EXPECT_TRUE(orbit->enabled());
    EXPECT_TRUE(garage->_buttonADS->activeSelf()) << "in debt, the advert offer shows";
}

TEST_F(Garage, ALockedCarIsNotDriven) {
    // This moves from the open hatch to the priced coupe. The refused press must neither log a
    // click nor swap the screens.
    garage->NextVehicle();
    garage->_shopButton->OnTryButtonClick();
    EXPECT_EQ(VehicleManager::playerVehicle(), nullptr);
    EXPECT_EQ(CountLog("ShopButton_OnButtonClick"), 0);
    EXPECT_TRUE(garage->_selectUI->activeSelf());
}

// A record is used once; with one the arrows go until a repair or the way back, and the shop
// button still shows the car on show (never the previous one).
TEST_F(Garage, ADamageRecordIsUsedOnceAndNeverLeavesTheGarageStuck) {
    // One stored hit: impulse 900 at a single contact point. It has to be in Prefs before
    // NextVehicle, which uses the record up as the coupe appears.
    engine::Prefs::SetString("CarDamageStateData_coupe",
                             R"({"collisionHistories": [{"impulse": 900, "contactPoints": [[0, 0, 2]]}]})");
    garage->NextVehicle();
    // The record is overwritten with a mark as soon as it is used, before any repair, so a later
    // visit cannot apply the same damage again.
    EXPECT_EQ(engine::Prefs::GetString("CarDamageStateData_coupe"), "---");
    EXPECT_FALSE(Arrows());
    EXPECT_EQ(garage->_shopButton->data.id, "coupe");
    // The hatch shown before is open and the coupe is not, so a button still holding the hatch's
    // data would fail here.
    EXPECT_FALSE(garage->_shopButton->_buttonIsOpen);
    ASSERT_TRUE(garage->_damage);
    EXPECT_TRUE(garage->_damage->damaged());
    garage->TryRapair();
    EXPECT_FALSE(garage->_damage->damaged());
    EXPECT_TRUE(Arrows());
    // Going on to the prototype and back shows the coupe anew; with its record spent it leaves the
    // arrows on.
    garage->NextVehicle();
    garage->PreviousVehicle();
    EXPECT_TRUE(Arrows());
}

TEST_F(Garage, ADamageRecordThatIsNotOneCountsAsNoneAndIsCleared) {
    // Three ways to be wrong: text that is not JSON, JSON that is an array instead of an object,
    // and an object whose history is a number. Going back to the hatch at the end of each round
    // lets the next one show the coupe afresh.
    for (const char* stored : {"not json", "[1, 2]", R"({"collisionHistories": 7})"}) {
        engine::Prefs::SetString("CarDamageStateData_coupe", stored);
        garage->NextVehicle();
        EXPECT_EQ(engine::Prefs::GetString("CarDamageStateData_coupe"), "---") << stored;
        EXPECT_TRUE(Arrows()) << stored;
        garage->PreviousVehicle();
    }
}

TEST_F(Garage, AWatchedAdvertPaysItsCoinsAndARepairInDebtOffersOne) {
    garage->ShowAdsDone();
    EXPECT_EQ(engine::Prefs::GetInt(Race::RaceCoinsSystem::RACE_COINS_PATH), 500);
    EXPECT_FALSE(garage->_buttonADS->activeSelf());
    // An advert pays 500, so -1000 becomes -500: still a debt, and the offer has to stay.
    engine::Prefs::SetInt(Race::RaceCoinsSystem::RACE_COINS_PATH, -1000);
    Race::RaceCoinsSystem::GetCoins();
    garage->ShowAdsDone();
    EXPECT_TRUE(garage->_buttonADS->activeSelf());
    // Hidden by hand, so that only TryRapair can be what shows it again. The repair price is 0
    // here, so it is the debt and not the cost that brings up the offer.
    garage->_buttonADS->SetActive(false);
    garage->TryRapair();
    EXPECT_TRUE(garage->_buttonADS->activeSelf());
    EXPECT_EQ(garage->CalculatingRepairCoast(), 0);
}

TEST_F(Garage, AnAICarIsPutAboveTheFirstWaypointOfItsLoop) {
    auto* loop = SceneObject::Create("Loop");
    // The two waypoints differ in x, which shows that the first one counts: the car must end at
    // (10, 3, 20), 3 units above (10, 0, 20).
    for (glm::vec3 at : {glm::vec3(10, 0, 20), glm::vec3(30, 0, 20)})
        SceneObject::Create("Waypoint", &loop->transform())->transform().set_position(at);
    auto* container = loop->AddComponent<platform::vehicle::WaypointContainer>();
    auto* car = SceneObject::Create("AICar");
    car->AddComponent<platform::vehicle::AICarController>()->waypointContainer = container;
    auto* settings = car->AddComponent<Gameplay::CarAISettings>();
    // Called by hand to fill _aiCarController from the same object; the ASSERT stops the test
    // before the placement if that failed.
    settings->OnValidate();
    ASSERT_EQ(settings->_aiCarController.get(), car->GetComponent<platform::vehicle::AICarController>());
    settings->SetCarInStartPosition();
    EXPECT_EQ(car->transform().position(), glm::vec3(10, 3, 20));
}

class EmptyGarage : public zuv::test::GameFixture {};

TEST_F(EmptyGarage, AMissingCatalogueLeavesTheGarageEmptyAndEveryControlHarmless) {
    Boot();
    // The resource root is moved before the component exists, so the garage cannot have read a
    // catalogue already.
    engine::Resources::SetRoot(dataDir() / "no-resources");
    auto* root = SceneObject::Create("Garage");
    auto* garage = root->AddComponent<CarSelectionState>();
    // Only the left arrow is assigned. Spawn point, screens and buttons stay unset, so the calls
    // below must cope with missing references as well as with an empty list.
    garage->_buttonLeftGO = SceneObject::Create("Left");
    Step();
    EXPECT_EQ(CountLog("the garage stays empty"), 1);
    garage->NextVehicle();
    garage->PreviousVehicle();
    garage->SelectVehicle();
    garage->DeSelectVehicle();
    EXPECT_FALSE(garage->currentCar);
    EXPECT_FALSE(garage->_buttonLeftGO->activeSelf());
    EXPECT_EQ(VehicleManager::playerVehicle(), nullptr);
}

}  // namespace
