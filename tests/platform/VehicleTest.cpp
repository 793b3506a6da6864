/*
 * Runs whole cars in a simulated scene and checks how they drive, stop, take damage, follow
 * waypoints and are filmed. The fixture lays a flat ground and parses one car template; tests
 * spawn cars from it through VehicleManager, steer them with keys, touches, PlayerInput::Hold or
 * an AICarController, and let time pass with Step, Advance or FramesUntil. Input and the player's
 * car are reached through static calls, so a test that spawns several cars in turn must release
 * its input and destroy each car before the next. Speeds are in km/h, while positions and body
 * velocities are in metres and metres per second.
 */
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.hpp"
#include "engine/FieldCodec.hpp"
#include "engine/Input.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/vehicle/AICarController.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/OrbitCamera.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleCamera.hpp"
#include "platform/vehicle/VehicleDamage.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "platform/vehicle/WaypointContainer.hpp"
#include "tests/support/PlatformFixture.hpp"

namespace {

using engine::SceneObject;
using namespace platform::vehicle;

// A small car: a chassis box over four wheels, a body shell and a bumper that can dent.
const char* kVehicleCar = R"({"name": "Sedan", "components": [
    {"type": "Rigidbody", "fields": {"mass": 1200, "centerOfMass": [0, -0.2, 0], "drag": 0.02}},
    {"type": "BoxCollider", "fields": {"center": [0, 0.45, 0], "size": [1.8, 0.7, 4.2]}},
    {"type": "CarController", "fields": {"wheels": [
        {"position": [-0.8, 0.1, 1.3], "steers": true, "drives": false, "visual": "wheelFL"},
        {"position": [0.8, 0.1, 1.3], "steers": true, "drives": false},
        {"position": [-0.8, 0.1, -1.3]}, {"position": [0.8, 0.1, -1.3]}]}},
    {"type": "VehicleDamage", "fields": {"minimumImpulse": 300}}],
  "children": [
    {"name": "Shell", "components": [{"type": "MeshFilter", "fields": {"size": [1.8, 0.7, 4.2]}}]},
    {"name": "Bumper", "transform": {"position": [0, 0.4, 2.1]},
     "components": [{"type": "MeshFilter", "fields": {"size": [1.8, 0.3, 0.2]}}]},
    {"name": "WheelFL", "id": "wheelFL", "components": [{"type": "MeshFilter", "fields": {"primitive": "Cylinder"}}]}]})";

class Vehicle : public zuv::test::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Fixes the physics step at 50 per second, so that the times and distances measured below
        // don't hang on another setting.
        engine::Time::set_fixedDeltaTime(0.02f);
        SceneObject* ground = SceneObject::Create("Ground");
        // The slab is 1 thick, so its centre at -0.5 puts the surface at y 0.
        ground->transform().set_position({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
        carTemplate = std::make_unique<engine::ObjectTemplate>("Sedan", "test", nlohmann::json::parse(kVehicleCar));
    }

    // With all three flags true the car is the registered player's car, its engine runs and it may
    // be controlled, so held input moves it at once. It is returned after a second of settling, so
    // that the drop from y 0.5 isn't taken for motion.
    CarController* SpawnPlayerCar(glm::vec3 at = {0, 0.5f, 0}) {
        CarController* car = VehicleManager::Spawn(*carTemplate, at, glm::quat(1, 0, 0, 0), true, true, true);
        Advance(1);  // settles on its springs
        return car;
    }

    std::unique_ptr<engine::ObjectTemplate> carTemplate;
};

TEST_F(Vehicle, SpawnedCarStandsOnItsWheelsAndDrivesBrakesAndSteersAsTheKeysSay) {
    // All three flags are false, so that the test can open each gate to the controls by itself.
    CarController* car = VehicleManager::Spawn(*carTemplate, {0, 0.5f, 0}, glm::quat(1, 0, 0, 0), false, false, false);
    ASSERT_NE(car, nullptr);
    EXPECT_THAT(LogLines(), ::testing::IsEmpty()) << "the template's fields all read";
    EXPECT_EQ(car->wheels.size(), 4u);
    // The template's "visual" names the child's id, wheelFL, not its name, WheelFL; the link must
    // have resolved to that same child.
    EXPECT_EQ(car->wheels[0].visual.get(), car->transform().Find("WheelFL"));
    EXPECT_EQ(VehicleManager::playerVehicle(), nullptr);
    Advance(1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(car->wheelGrounded(i)) << "wheel " << i;
    const float rideHeight = car->position().y;
    EXPECT_GT(rideHeight, 0.1f);
    EXPECT_LT(rideHeight, 0.6f);

    // W stays down through the next checks. Each of them adds one condition, and the car may move
    // only once it is the player's, its engine runs and canControl is set.
    engine::Input::KeyPressed(engine::KeyCode::W);
    Advance(1);
    EXPECT_LT(car->speed(), 0.5f) << "not the player's car: keys do nothing";

    VehicleManager::RegisterPlayerVehicle(car);
    Advance(1);
    EXPECT_LT(car->speed(), 0.5f) << "the engine is off";
    VehicleManager::StartEngine(car);
    Advance(1);
    EXPECT_LT(car->speed(), 0.5f) << "canControl is off";
    VehicleManager::SetCanControl(car, true);
    Advance(3);
    EXPECT_GT(car->speed(), 25) << "three seconds at full throttle";
    EXPECT_GT(car->position().z, 8) << "forward is +z";
    EXPECT_NEAR(car->position().x, 0, 0.5f);
    EXPECT_NEAR(car->position().y, rideHeight, 0.1f);

    engine::Input::KeyReleased(engine::KeyCode::W);
    // Space is the brake here, and W must be up first so that the throttle doesn't work against
    // it.
    engine::Input::KeyPressed(engine::KeyCode::Space);
    Advance(3);
    EXPECT_LT(car->speed(), 1) << "the brake stops it";
    engine::Input::KeyReleased(engine::KeyCode::Space);

    engine::Input::KeyPressed(engine::KeyCode::UpArrow);
    engine::Input::KeyPressed(engine::KeyCode::RightArrow);
    // Taken after the stop, so that only the turn counts and not the small drift of the straight
    // run.
    const float x = car->position().x;
    Advance(2);
    EXPECT_GT(car->position().x, x + 2) << "steering right turns toward +x";
    EXPECT_GT(car->transform().forward().x, 0.3f);
    // Both positions are in world space, so this holds only if the model is moved along with the
    // suspension and not just with the car.
    const engine::Transform* model = car->transform().Find("WheelFL");
    EXPECT_LT(glm::distance(model->position(), car->wheelPosition(0)), 1e-3f) << "the wheel model rides with its wheel";
    EXPECT_GT(glm::distance(model->position(), car->transform().TransformPoint({-0.8f, 0.1f, 1.3f})), 0.2f)
        << "below its suspension mount";
}

// How a player's car moving straight ahead at a speed slows under held controls.
struct Slowing {
    const char* what;
    float startKmh;
    // In the order throttle, brake, steering, so {0, 1, 0} is the full brake.
    VehicleInput controls;
    float coastDeceleration;
    float mass;
    float minSeconds, maxSeconds;  // until below 0.5 km/h; 20 stands for never
    float minMetres, maxMetres;
};

TEST_F(Vehicle, LetGoTheCarCoastsToRestAndStaysThereWhileTheBrakeStopsItSooner) {
    // The bounds surround the plain formulas t = v / a and s = v * v / (2 * a). 50 km/h is 13.9
    // m/s, which at 2 m/s² gives about 6.9 s and 48 m; 20 km/h backwards gives about 2.8 s and 7.7
    // m. Mass doesn't enter, so the heavier car has the same bounds. In the last row only the
    // body's slight drag slows the car.
    const Slowing cases[] = {
        {"coasting from 50 km/h", 50, {}, 2, 1200, 5.5f, 8, 35, 55},
        {"a heavier car coasts as far", 50, {}, 2, 2400, 5.5f, 8, 35, 55},
        {"coasting backwards", -20, {}, 2, 1200, 2, 3.5f, 5, 10},
        {"at rest with no pedal it stays", 0, {}, 2, 1200, 0, 0.1f, 0, 0.05f},
        {"the full brake", 50, {0, 1, 0}, 2, 1200, 0.8f, 2, 4, 15},
        {"no rolling resistance authored", 50, {}, 0, 1200, 20, 20, 200, 1e4f},
    };
    for (const Slowing& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed anew for each row, so that one row's changes don't reach the next. The indices
        // rely on the component order in kVehicleCar: 0 is the Rigidbody and 2 the CarController.
        nlohmann::json json = nlohmann::json::parse(kVehicleCar);
        json["components"][0]["fields"]["mass"] = c.mass;
        json["components"][2]["fields"]["coastDeceleration"] = c.coastDeceleration;
        carTemplate = std::make_unique<engine::ObjectTemplate>("Sedan", "test", json);
        CarController* car = SpawnPlayerCar();
        ASSERT_NE(car, nullptr);
        EXPECT_LT(car->speed(), 0.5f) << "settled";
        // The speed is set directly, with no run-up, and 3.6 turns km/h into m/s. A negative start
        // points the velocity backwards.
        car->body()->velocity = car->transform().forward() * (c.startKmh / 3.6f);
        PlayerInput::Hold(c.controls);
        const glm::vec3 from = car->position();
        const double start = engine::Time::timeAsDouble();
        Step();
        // Gives up after 1200 frames, 20 seconds at 60 frames a second. The Step above adds one
        // more frame, so the time is cut to 20 below to let the row that never stops match its
        // bounds exactly.
        FramesUntil([&] { return car->speed() < 0.5f; }, 60 * 20);
        const float seconds = std::min(static_cast<float>(engine::Time::timeAsDouble() - start), 20.0f);
        const float metres = glm::distance(from, car->position());
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_GE(metres, c.minMetres);
        EXPECT_LE(metres, c.maxMetres);
        // Only cars that did stop are watched further, for creeping or rolling off again.
        if (seconds < 20) {
            const glm::vec3 stopped = car->position();
            Advance(5);
            EXPECT_LT(car->speed(), 0.1f) << "stays at rest";
            EXPECT_LT(glm::distance(stopped, car->position()), 0.05f);
        }
        // A hold left in place would also drive the next row's car while it settles.
        PlayerInput::Release();
        SceneObject::Destroy(&car->gameObject());
        Step();
    }
}

// Left stays touched to the end. The steering of 0.25 under Hold therefore shows that a held value
// replaces the touches and is not added to them.
TEST_F(Vehicle, PlayerInputComesFromTouchesInTouchModeAndAHeldValueFirst) {
    PlayerInput::SetTouch(TouchControl::Gas, true);
    PlayerInput::SetTouch(TouchControl::Left, true);
    EXPECT_EQ(PlayerInput::Read().throttle, 0) << "keyboard mode ignores touches";
    VehicleManager::SetMobileController(ControllerMode::TouchScreen);
    EXPECT_EQ(PlayerInput::Read().throttle, 1);
    EXPECT_EQ(PlayerInput::Read().steering, -1);
    engine::Input::KeyPressed(engine::KeyCode::W);
    // Each source alone gives 1, so an unlimited sum would read 2.
    EXPECT_EQ(PlayerInput::Read().throttle, 1) << "key and pedal together stay within range";
    PlayerInput::SetTouch(TouchControl::Gas, false);
    PlayerInput::SetTouch(TouchControl::Brake, true);
    engine::Input::KeyReleased(engine::KeyCode::W);
    EXPECT_EQ(PlayerInput::Read().throttle, -1) << "the brake pedal backs the car";
    PlayerInput::Hold({0.5f, 0, 0.25f});
    EXPECT_EQ(PlayerInput::Read().throttle, 0.5f);
    EXPECT_EQ(PlayerInput::Read().steering, 0.25f);
    PlayerInput::Release();
    // The Brake touch was never lifted, so letting go of the held value brings back its -1.
    EXPECT_EQ(PlayerInput::Read().throttle, -1);
}

TEST_F(Vehicle, ManagerHoldsCarsWeaklyAndRefusesTemplatesWithoutACar) {
    engine::ObjectTemplate crate("Crate", "test", nlohmann::json::parse(R"({"name": "Crate"})"));
    EXPECT_EQ(VehicleManager::Spawn(crate, {}, glm::quat(1, 0, 0, 0), true, true, true), nullptr);
    EXPECT_EQ(CountLog("Vehicle template Crate has no CarController"), 1);
    // The refused object is looked for only after a frame has passed, when its destruction has
    // taken effect.
    Step();
    EXPECT_EQ(SceneObject::Find("Crate"), nullptr) << "the half-made object is gone";

    CarController* car = SpawnPlayerCar();
    EXPECT_EQ(VehicleManager::playerVehicle(), car);
    EXPECT_TRUE(car->engineRunning());
    EXPECT_TRUE(car->canControl);
    // The player's car and the active one are separate references: clearing the first must leave
    // the second.
    VehicleManager::set_activePlayerVehicle(car);
    VehicleManager::DeRegisterPlayerVehicle();
    EXPECT_EQ(VehicleManager::playerVehicle(), nullptr);
    EXPECT_EQ(VehicleManager::activePlayerVehicle(), car);
    SceneObject::Destroy(&car->gameObject());
    Step();
    EXPECT_EQ(VehicleManager::activePlayerVehicle(), nullptr) << "a destroyed car reads as none";
}

TEST_F(Vehicle, HitsAreRecordedDentTheCarAndRepairRestoresIt) {
    SceneObject* wall = SceneObject::Create("Wall");
    // The near face is at z 11.5 and the chassis box reaches 2.1 ahead of the car's origin, so
    // they meet with the car near z 9.4. That is where the bounds on carPosition and contactPoints
    // below come from.
    wall->transform().set_position({0, 1, 12});
    wall->AddComponent<engine::BoxCollider>()->size = {10, 2, 1};
    CarController* car = SpawnPlayerCar();
    auto* damage = car->GetComponent<VehicleDamage>();
    engine::Transform* bumper = car->transform().Find("Bumper");
    engine::Transform* shell = car->transform().Find("Shell");
    // The rest position, kept to measure the dent and later to prove that the repair is exact.
    const glm::vec3 bumperAt = bumper->localPosition();
    PlayerInput::Hold({1, 0, 0});
    // Stops at the first frame with damage, and letting go of the throttle then keeps the car from
    // pushing on, so that exactly one hit is expected.
    FramesUntil([&] { return damage->damaged(); }, 400);
    PlayerInput::Release();

    ASSERT_EQ(damage->collisionHistories().size(), 1u);
    const CollisionHistory& hit = damage->collisionHistories()[0];
    EXPECT_GE(hit.impulse, 300);
    ASSERT_FALSE(hit.contactPoints.empty());
    EXPECT_GT(hit.contactPoints[0].z, 1.9f) << "contact points are in the car's space: the front";
    EXPECT_GT(hit.carPosition.z, 8);
    EXPECT_NE(bumper->localPosition(), bumperAt) << "the bumper near the hit is dented";
    EXPECT_LT(bumper->localPosition().z, bumperAt.z);
    EXPECT_LE(glm::distance(bumper->localPosition(), bumperAt), damage->maxDeform + 1e-4f);
    // The Shell's origin is the car's own, about 2 m behind the contact; parts are judged by their
    // distance from the hit.
    EXPECT_EQ(shell->localPosition(), glm::vec3(0)) << "the shell's middle is too far from the hit";

    // A stored record (a list of histories nested in a record) replays on a fresh car.
    using Histories = engine::FieldCodec<std::vector<CollisionHistory>>;
    // Goes through dumped text and back, as stored data would, so the equal values below also show
    // that no digits are lost on the way.
    const nlohmann::json stored = nlohmann::json::parse(Histories::Write(damage->collisionHistories()).dump());
    std::vector<CollisionHistory> read;
    Histories::Read(read, stored, nullptr);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].contactPoints, hit.contactPoints);
    EXPECT_EQ(read[0].carRotation, hit.carRotation);
    // Spawned at x 20, clear of the wall, which ends at x 5, so its only damage is what Apply
    // replays.
    CarController* other =
        VehicleManager::Spawn(*carTemplate, {20, 0.5f, 0}, glm::quat(1, 0, 0, 0), false, false, false);
    auto* otherDamage = other->GetComponent<VehicleDamage>();
    otherDamage->Apply(read);
    EXPECT_TRUE(otherDamage->damaged());
    EXPECT_NE(other->transform().Find("Bumper")->localPosition(), bumperAt);

    // The flag is a request: UpdateRepair does nothing until repairNow is set, and clears it once
    // the car is restored.
    damage->UpdateRepair();
    EXPECT_TRUE(damage->damaged()) << "no repair without the flag";
    damage->repairNow = true;
    damage->UpdateRepair();
    EXPECT_FALSE(damage->repairNow);
    EXPECT_FALSE(damage->damaged());
    EXPECT_EQ(bumper->localPosition(), bumperAt);
    EXPECT_EQ(bumper->localScale(), glm::vec3(1));
}

TEST_F(Vehicle, SoftTouchesLeaveNoRecord) {
    CarController* car = SpawnPlayerCar();
    auto* damage = car->GetComponent<VehicleDamage>();
    EXPECT_FALSE(damage->damaged()) << "settling on its springs is no hit";
    CollisionHistory soft;
    // One below the template's minimumImpulse of 300. The contact lies right at the bumper, so
    // only the weak impulse can be why nothing is dented.
    soft.impulse = 299;
    soft.contactPoints = {{0, 0.4f, 2.1f}};
    damage->AddCollision(soft);
    EXPECT_FALSE(damage->damaged());
    EXPECT_EQ(car->transform().Find("Bumper")->localPosition(), glm::vec3(0, 0.4f, 2.1f));
}

TEST_F(Vehicle, AICarsDriveRoundTheirLoops) {
    SceneObject* loop = SceneObject::Create("Loop");
    auto* container = loop->AddComponent<WaypointContainer>();
    const glm::vec3 corners[] = {{0, 0, 30}, {30, 0, 30}, {30, 0, 0}, {0, 0, 0}};
    // The container takes the loop's children as its waypoints, in the order they are created.
    for (glm::vec3 c : corners) SceneObject::Create("Point", &loop->transform())->transform().set_position(c);
    ASSERT_EQ(container->count(), 4);
    // Index 5 of 4 points wraps to 1, the second corner. The point (28, 0, 3) below is nearest to
    // (30, 0, 0), which is index 2.
    EXPECT_EQ(container->point(5), glm::vec3(30, 0, 30)) << "indices wrap round the loop";
    EXPECT_EQ(container->NearestIndex({28, 0, 3}), 2);

    CarController* car = VehicleManager::Spawn(*carTemplate, {0, 0.5f, 0}, glm::quat(1, 0, 0, 0), false, false, false);
    auto* ai = car->gameObject().AddComponent<AICarController>();
    ai->waypointContainer = container;
    ai->targetSpeed = 30;
    // Starting from -1 makes the first waypoint count as a visit, so with four points the fifth
    // visit is the first one again.
    int visited = 0, last = -1;
    float farthest = 0;
    // The cap of 2400 frames, 40 seconds at 60 a second, ends the test if the car gets stuck.
    for (int i = 0; i < 60 * 40 && visited < 5; ++i) {
        Step();
        if (ai->currentWaypoint() != last) ++visited, last = ai->currentWaypoint();
        const glm::vec3 p = car->position();
        // Measures how far the car strays outside the square from 0 to 30 on x and z. Cutting a
        // corner on the inside gives negative terms and doesn't count.
        farthest = std::max({farthest, -p.x, p.x - 30, -p.z, p.z - 30});
    }
    EXPECT_GE(visited, 5) << "went round the whole loop and began the next lap";
    // The car was spawned with its engine off and the test never starts it, so the AI controller
    // must have done so.
    EXPECT_TRUE(car->engineRunning());
    EXPECT_LT(farthest, 8) << "kept close to its loop";
    EXPECT_LT(car->speed(), 40);
}

// An AI car with a follow distance stops behind a car standing in its path; without one it
// drives into it.
TEST_F(Vehicle, AICarsWithAFollowDistanceStopBehindACarAhead) {
    struct Case {
        float followDistance;
        bool stopsBehind;
    };
    for (const Case& c : {Case{8, true}, Case{0, false}}) {
        SceneObject* loop = SceneObject::Create("Lane");
        auto* container = loop->AddComponent<WaypointContainer>();
        // Both points lie on x 0, and the parked car at z 30 stands between them.
        for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 120)})
            SceneObject::Create("Point", &loop->transform())->transform().set_position(p);
        CarController* parked =
            VehicleManager::Spawn(*carTemplate, {0, 0.5f, 30}, glm::quat(1, 0, 0, 0), false, false, false);
        CarController* car =
            VehicleManager::Spawn(*carTemplate, {0, 0.5f, 0}, glm::quat(1, 0, 0, 0), false, false, false);
        auto* ai = car->gameObject().AddComponent<AICarController>();
        ai->waypointContainer = container;
        ai->targetSpeed = 30;
        ai->followDistance = c.followDistance;
        // At 30 km/h, about 8.3 m/s, the 30 m to the parked car take under 4 seconds, so 12 leave
        // ample time to speed up and then stop.
        Advance(12);
        // Measured from origin to origin. The cars are 4.2 long, so they touch at a gap of 4.2,
        // and the lower bound of 5.5 leaves at least 1.3 m clear.
        const float gap = parked->position().z - car->position().z;
        if (c.stopsBehind) {
            EXPECT_GT(gap, 5.5f);
            EXPECT_LT(gap, 8.5f);
            EXPECT_LT(car->speed(), 1);
            EXPECT_NEAR(parked->position().z, 30, 0.05f) << "never touched";
        } else {
            EXPECT_LT(gap, 5) << "drove into it";
        }
        // Otherwise the first row's cars would still stand in the lane of the second.
        for (SceneObject* o : {loop, &parked->gameObject(), &car->gameObject()}) SceneObject::Destroy(o);
        Step();
    }
}

TEST_F(Vehicle, OrbitCircleTheGarageCarAndTheFollowCameraTrailsThePlayersCar) {
    SceneObject* rig = SceneObject::Create("CarCamera");
    auto* camera = rig->AddComponent<VehicleCamera>();
    auto* orbit = rig->AddComponent<OrbitCamera>();
    EXPECT_EQ(VehicleCamera::FindInScene(), camera);
    EXPECT_EQ(camera->orbit(), orbit);
    CarController* car = VehicleManager::Spawn(*carTemplate, {0, 0.5f, 0}, glm::quat(1, 0, 0, 0), false, false, false);
    // The car is only made active, not registered as the player's, which is enough for the orbit
    // camera to find it.
    VehicleManager::set_activePlayerVehicle(car);
    Advance(1);
    const glm::vec3 flat = rig->transform().position() - car->position();
    // Only x and z are measured, as the camera's height isn't part of the orbit's radius.
    EXPECT_NEAR(glm::length(glm::vec2(flat.x, flat.z)), orbit->distance, 0.01f);
    EXPECT_NEAR(orbit->angle, orbit->degreesPerSecond, 0.5f) << "one second of turning";
    const glm::vec3 look = glm::normalize(car->position() - rig->transform().position());
    EXPECT_GT(glm::dot(rig->transform().forward(), look), 0.999f) << "looking at the car";

    // Both cameras sit on the same rig, so the orbit must be off before the follow camera's
    // placing can be judged.
    orbit->set_enabled(false);
    VehicleManager::RegisterPlayerVehicle(car);
    car->canControl = true;
    car->StartEngine();
    PlayerInput::Hold({1, 0, 0});
    Advance(4);
    const glm::vec3 behind = car->position() - rig->transform().position();
    EXPECT_GT(behind.z, camera->distance * 0.7f) << "behind the car as it drives along +z";
    EXPECT_NEAR(rig->transform().position().y, car->position().y + camera->height, 0.5f);
    EXPECT_EQ(VehicleCamera::FindInScene(), camera);
    // The rig still exists, but an inactive camera doesn't count as being in the scene.
    rig->SetActive(false);
    EXPECT_EQ(VehicleCamera::FindInScene(), nullptr);
}

}  // namespace
