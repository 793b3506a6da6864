/*
 * Checks the speed text, first through the static Format and then through the component as it
 * updates with each Step. The fixture builds a read-out and a separate car that is not yet
 * registered; the component finds the car through VehicleManager, so registering and deregistering
 * it decides what is shown.
 */
#include <string>

#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "gameplay/world/Speedometer.hpp"
#include "localization/LocalizationManager.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::SceneObject;
using platform::vehicle::VehicleManager;

// The read-out over a car that is not under way, in a language whose unit reads differently.
class SpeedometerTest : public zuv::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The unit comes from this localized entry, so a unit fixed in the code would fail the
        // comparisons.
        ZUV::LocalizationManager::set_localization_text(ZUV::LocalizationText::TryParse(
            R"({"data": [{"key": "hud_speed_unit", "text": "км/ч"}]})", ZUV::TextFormat::JsonSingleRoot));
        auto* object = SceneObject::Create("Speedometer");
        speedometer = object->AddComponent<Gameplay::Speedometer>();
        speedometer->_speedText = SceneObject::Create("Speed", &object->transform())->AddComponent<engine::Text>();
        auto* carObject = SceneObject::Create("Car");
        body = carObject->AddComponent<engine::Rigidbody>();
        // With gravity on, a Step could change the velocity that a test has just set.
        body->useGravity = false;
        car = carObject->AddComponent<platform::vehicle::CarController>();
    }
    std::string Shown() const { return speedometer->_speedText->text; }

    Gameplay::Speedometer* speedometer = nullptr;
    engine::Rigidbody* body = nullptr;
    platform::vehicle::CarController* car = nullptr;
};

TEST_F(SpeedometerTest, SpeedsAreWholeKilometresAnHourOfTheirSize) {
    // The sign is dropped and halves round up: -12.6 shows 13 and 139.5 shows 140. The 0.5 case
    // rules out rounding halves to even, which would show 0.
    const struct {
        float kmh;
        const char* shown;
    } cases[] = {{0, "0 км/ч"},   {0.49f, "0 км/ч"},   {0.5f, "1 км/ч"},
                 {36, "36 км/ч"}, {-12.6f, "13 км/ч"}, {139.5f, "140 км/ч"}};
    for (const auto& c : cases) EXPECT_EQ(Gameplay::Speedometer::Format(c.kmh), c.shown) << c.kmh;
}

// It reads whichever car is the player's now, and 0 while there is none.
TEST_F(SpeedometerTest, ItShowsThePlayersCarAndZeroWithoutOne) {
    // 10 m/s times 3.6 is 36. Were the fall counted, the speed would be about 31.6 m/s and the
    // text 114.
    body->velocity = {0, -30, 10};  // falling does not count: along the ground, 36 km/h
    Step();
    EXPECT_EQ(Shown(), "0 км/ч") << "no player's car yet";
    VehicleManager::RegisterPlayerVehicle(car);
    Step();
    EXPECT_EQ(Shown(), "36 км/ч");
    // 6 and 8 along the two ground axes make 10 m/s, so both must enter the length.
    body->velocity = {6, 0, 8};
    Step();
    EXPECT_EQ(Shown(), "36 км/ч");
    // Backward motion shows its size: 25 times 3.6 is 90.
    body->velocity = {0, 0, -25};
    Step();
    EXPECT_EQ(Shown(), "90 км/ч");
    VehicleManager::DeRegisterPlayerVehicle();
    Step();
    EXPECT_EQ(Shown(), "0 км/ч");
}

}  // namespace
