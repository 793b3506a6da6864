/*
 * Tests how a race run is recorded step by step, stored when it is won, shown as a ghost in the
 * next attempt and played back on the player's own car. The fixture builds a small scene by hand
 * and keeps its own list of car poses, `truth`, against which the recorder, the ghost and the
 * replay are measured. A test drives a number of steps, usually wins, and then either starts a new
 * attempt to watch the ghost or plays the run back. The indices are offset by one: the recorder's
 * pose k is where step k starts, while truth[k] is where it ended.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Application.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/Prefs.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/race/RaceGhost.hpp"
#include "gameplay/race/RaceLoop.hpp"
#include "gameplay/race/RaceRecorder.hpp"
#include "gameplay/race/RaceReplay.hpp"
#include "gameplay/race/RaceReplayCamera.hpp"
#include "gameplay/race/RaceRunStore.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleCamera.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "tests/audio/AudioTestSounds.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::SceneObject;
using platform::vehicle::CarController;
using platform::vehicle::PlayerInput;
using Race::RacePose;
using Race::RaceRun;
using Race::RaceRunStore;

// A car on a wide slab, driven by held controls; the race is won when the test says so. The
// frames (1/60 s) are shorter than the physics step (0.02 s), so no frame runs two steps and
// the test sees the car after every one.
class RaceRuns : public zuv::test::GameFixture {
protected:
    // Builds the scene once per test. NewAttempt comes last because it moves the player's car and
    // hands the race loop to the recorder, so both must exist by then. The version "1.4" and the
    // car id "hatch" set here are what the tests expect to find in a run.
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        engine::ApplicationInfo info = engine::Application::Info();
        info.version = "1.4";
        engine::Application::Configure(info);
        zuv::test::StoreTone("Race Won", 10);
        auto* ground = SceneObject::Create("Ground");
        ground->transform().set_position({0, -0.5f, 0});
        // The slab is 1 high and centred at y = -0.5, so its top lies at y = 0, below the car's
        // start at y = 0.8.
        ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
        auto* body = SceneObject::Create("Player");
        body->transform().set_position(kStart);
        body->AddComponent<engine::Rigidbody>()->mass = 1200;
        body->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.8f, 4};
        // The mesh sits on a child without a collider. The ghost test walks the children of the
        // ghost's car and needs a renderer on each of them.
        auto* look = SceneObject::Create("Body", &body->transform());
        look->transform().set_localPosition({0, 0.2f, 0});
        look->AddComponent<engine::MeshFilter>()->size = {1.6f, 0.8f, 4};
        look->AddComponent<engine::MeshRenderer>()->color = {0.8f, 0.1f, 0.1f, 1};
        player = body->AddComponent<CarController>();
        auto* race = SceneObject::Create("Race");
        garage = race->AddComponent<Gameplay::CarSelectionState>();
        // Switched off, the garage does not pick a car itself, so the car and its id are filled in
        // by hand.
        garage->set_enabled(false);
        garage->currentCar = player;
        garage->_CurrentVehileContainerData.id = "hatch";
        loop = race->AddComponent<Race::RaceLoop>();
        loop->set_enabled(false);  // won by the test
        loop->_selectionState = garage;
        loop->_winPanel = SceneObject::CreateUI("Win");
        // Hidden at first, so that finding it active after Win shows that the end of the race
        // opened it.
        loop->_winPanel->SetActive(false);
        platform::vehicle::VehicleManager::RegisterPlayerVehicle(player);
        platform::vehicle::VehicleManager::StartEngine(player);
        player->canControl = true;
        NewAttempt();
    }
    // Held controls are static state and would outlive the test. Drive releases them too, but an
    // assertion that fails inside it returns before that line.
    void TearDown() override {
        PlayerInput::Release();
        GameFixture::TearDown();
    }

    // The race's run objects afresh, with the car back at the start, at rest.
    void NewAttempt() {
        // The first call, from SetUp, finds no object to destroy. Later calls drop the recorder,
        // ghost and replay together, while the car, the garage and the race loop stay.
        if (runs) SceneObject::Destroy(runs);
        player->transform().set_position(kStart);
        player->transform().set_rotation({1, 0, 0, 0});
        // Without this the speed and spin left from the last attempt would carry into the new run.
        player->body()->velocity = player->body()->angularVelocity = {0, 0, 0};
        runs = SceneObject::Create("Runs");
        recorder = runs->AddComponent<Race::RaceRecorder>();
        recorder->race = loop;
        ghost = runs->AddComponent<Race::RaceGhost>();
        ghost->recorder = recorder;
        replay = runs->AddComponent<Race::RaceReplay>();
        replay->recorder = recorder;
        replay->controls = SceneObject::CreateUI("Controls");
        replay->controls->SetActive(false);
        // Emptied along with the recorder, so that truth and the new run both count from step 0.
        truth.clear();
    }

    // Drives `steps` physics steps with controls that change as a player's hands would, and
    // notes the car's pose after each step: the pose the recorder keeps for the next step.
    void Drive(int steps) {
        // Counts the recorder's steps and not frames, because some frames run no physics step: 5
        // steps of 0.02 s take 6 frames. `steps` is the total the run must reach, so a second call
        // in the same attempt drives only the difference.
        for (int frame = 0; recorder->run().steps() < steps; ++frame) {
            const int step = recorder->run().steps();
            // The pattern repeats every 90 steps: throttle in steps 0 to 69, nothing in 70 to 79,
            // brake in 80 to 89. The third value swings between -1 and 1 about every 126 steps, so
            // the path curves.
            PlayerInput::Hold({step % 90 < 70 ? 1.0f : 0.0f, step % 90 >= 80 ? 1.0f : 0.0f,
                               std::sin(static_cast<float>(step) * 0.05f)});
            Step();
            ASSERT_LE(recorder->run().steps() - step, 1) << "a frame ran two steps";
            // A frame without a step adds nothing; otherwise truth would hold repeated poses and
            // its indices would drift from the run's.
            if (recorder->run().steps() > step) truth.push_back(Pose(player->transform()));
            // About 1.2 frames per step are needed, so this limit is reached only if the recorder
            // stops counting, and it keeps the loop from running forever.
            ASSERT_LT(frame, steps * 3);
        }
        PlayerInput::Release();
    }
    // Ends the race directly, since the loop is disabled and cannot find a winner itself. One
    // frame then passes before the test looks at the result.
    void Win() {
        loop->EndRase();
        Step();
    }

    static RacePose Pose(const engine::Transform& at) { return {at.position(), at.rotation()}; }

    static constexpr glm::vec3 kStart{0, 0.8f, 0};
    CarController* player = nullptr;
    Gameplay::CarSelectionState* garage = nullptr;
    Race::RaceLoop* loop = nullptr;
    // Carries the three components below. NewAttempt replaces it and them, so a pointer or
    // reference into an earlier attempt must not be used afterwards.
    SceneObject* runs = nullptr;
    Race::RaceRecorder* recorder = nullptr;
    Race::RaceGhost* ghost = nullptr;
    Race::RaceReplay* replay = nullptr;
    /// truth[k]: the car's pose after step k, which step k + 1 starts from.
    std::vector<RacePose> truth;
};

TEST_F(RaceRuns, TheRecorderKeepsThePoseAndControlsOfEveryStep) {
    Drive(200);
    const RaceRun& run = recorder->run();
    ASSERT_EQ(run.steps(), 200);
    ASSERT_EQ(run.poses.size(), 200u);
    // Stops one short of the end: truth[199], the pose after the last step, has no recorded pose
    // to match.
    for (int k = 0; k + 1 < run.steps(); ++k) {
        EXPECT_EQ(run.poses[k + 1].position, truth[k].position) << k;
        EXPECT_EQ(run.poses[k + 1].rotation, truth[k].rotation) << k;
    }
    // A car that never moved would match its poses as well, so the distance shows that the
    // comparison above meant something.
    EXPECT_GT(glm::distance(run.poses.back().position, kStart), 10) << "the car drove";
    EXPECT_EQ(run.inputs[10].throttle, 1.0f);
    EXPECT_EQ(run.inputs[85].brake, 1.0f);
    EXPECT_EQ(run.carId, "hatch");
    EXPECT_EQ(run.version, "1.4");
}

TEST_F(RaceRuns, AWonRaceStoresItsRunAndTheNextAttemptsGhostDrivesItWithin1e4) {
    Drive(300);
    // Both are copies, because NewAttempt clears truth and destroys the recorder that owns the
    // run.
    const std::vector<RacePose> first = truth;
    const RaceRun driven = recorder->run();
    Win();
    EXPECT_EQ(CountLog("a best run of 300 steps is stored"), 1);
    EXPECT_EQ(ghost->car(), nullptr) << "no ghost on the first attempt";

    NewAttempt();
    ASSERT_GE(FramesUntil([&] { return ghost->car() != nullptr; }, 5), 0);
    // With n steps recorded, the newest has index n - 1, and the ghost must show that same step.
    EXPECT_EQ(ghost->step(), recorder->run().steps() - 1) << "the ghost starts with the player's run";
    // The parts are there to be seen, drawn at an alpha of 0.35, but not to be hit, so each has a
    // renderer and no collider.
    for (const auto& part : ghost->car()->children()) {
        EXPECT_EQ(part->GetComponent<engine::Collider>(), nullptr);
        ASSERT_NE(part->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_FLOAT_EQ(part->GetComponent<engine::MeshRenderer>()->color.a, 0.35f);
    }
    EXPECT_EQ(ghost->car()->GetComponent<engine::Rigidbody>(), nullptr);
    // No controls are held now, so the ghost's progress cannot come from the player's driving.
    // Reaching index 299 takes about 360 frames, well inside the limit of 1000.
    for (int frame = 0; ghost->step() < 299 && frame < 1000; ++frame) {
        const int step = ghost->step();
        const RacePose at = Pose(ghost->car()->transform());
        const float off = glm::distance(at.position, driven.poses[static_cast<std::size_t>(step)].position);
        // On a multiple of the stride the ghost stands on a kept pose and must match closely.
        // Elsewhere blending cuts slightly across the driven curve, hence the wider 0.05 below.
        if (step % RaceRunStore::kPoseStride == 0) {
            EXPECT_LE(off, 1e-4) << step;
        }
        EXPECT_LE(off, 0.05) << "between kept poses the ghost blends: " << step;
        Step();
    }
    EXPECT_EQ(ghost->step(), 299);
    // first[298] is the pose step 299 starts from, so the run's last pose must be exact whether or
    // not 299 falls on the stride.
    EXPECT_LE(glm::distance(ghost->car()->transform().position(), first[298].position), 1e-4) << "the last step";
}

// A run's length in steps is its time. With car and version the same throughout, 200 steps must
// not replace 150, but 100 must.
TEST_F(RaceRuns, OnlyAFasterWinReplacesTheStoredRun) {
    Drive(150);
    Win();
    NewAttempt();
    Drive(200);
    Win();
    EXPECT_EQ(RaceRunStore::Load("InitScene", "hatch")->steps(), 150) << "the slower run is not stored";
    NewAttempt();
    Drive(100);
    Win();
    EXPECT_EQ(RaceRunStore::Load("InitScene", "hatch")->steps(), 100);
}

TEST_F(RaceRuns, AStoredRunUnfitForThisAttemptShowsNoGhostAndGivesWayToTheNextWin) {
    struct Case {
        std::string stored, warning;
    };
    // Fits in every way but the version. The copy below gets the right version and a different
    // car, so each case has one reason to be dropped.
    RaceRun other;
    other.version = "1.3";
    other.carId = "hatch";
    other.inputs.resize(20);
    other.poses.resize(20);
    RaceRun otherCar = other;
    otherCar.version = "1.4";
    otherCar.carId = "sport";
    const Case cases[] = {{other.Encode(), "driven on version 1.3"},
                          {otherCar.Encode(), "driven with the car sport"},
                          {"ZRR1garbage", "it is not base64 text"}};
    for (const Case& c : cases) {
        // Written straight into the preferences, since these runs must be in place before the
        // attempt begins.
        engine::Prefs::SetString(std::string(RaceRunStore::kKeyPrefix) + "InitScene", c.stored);
        ClearLog();
        NewAttempt();
        Drive(40);
        EXPECT_EQ(ghost->car(), nullptr) << c.warning;
        EXPECT_EQ(CountLog("Warning: The stored run of InitScene is dropped: "), 1) << c.warning;
        EXPECT_EQ(CountLog(c.warning), 1);
        Win();
        // The first two stored runs have only 20 steps, so this win of 40 is slower. It is stored
        // all the same, because a dropped run is not raced against.
        EXPECT_EQ(RaceRunStore::Load("InitScene", "hatch")->steps(), 40) << c.warning;
        EXPECT_EQ(CountLog("Warning:"), 1) << c.warning;
    }
}

TEST_F(RaceRuns, TheReplayPutsTheCarAtEveryStepOfThePlayedRun) {
    Drive(240);
    Win();
    ASSERT_TRUE(loop->_winPanel->activeSelf());
    // Read after the win, whose extra frame may still move the car, so it need not equal the last
    // recorded pose.
    const RacePose end = Pose(player->transform());
    replay->Play();
    ASSERT_TRUE(replay->playing());
    EXPECT_FALSE(loop->_winPanel->activeSelf());
    EXPECT_TRUE(replay->controls->activeSelf());
    // Scaled time stands still for the whole replay, so the replay's own pace cannot depend on it.
    // Leave must put the scale back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(player->enabled()) << "its wheels ride with it";
    for (int step = 1; step < 240; ++step) {
        replay->StepFrame();
        ASSERT_EQ(replay->step(), step);
        EXPECT_EQ(player->transform().position(), truth[static_cast<std::size_t>(step - 1)].position) << step;
        // Positions must be equal exactly, while the rotation may differ by 1e-6. Compared part by
        // part, a quaternion of opposite sign would fail even though it turns the car the same
        // way.
        EXPECT_LE(glm::distance(glm::vec4(player->transform().rotation().w, player->transform().rotation().x,
                                          player->transform().rotation().y, player->transform().rotation().z),
                                glm::vec4(truth[step - 1].rotation.w, truth[step - 1].rotation.x,
                                          truth[step - 1].rotation.y, truth[step - 1].rotation.z)),
                  1e-6)
            << step;
    }
    EXPECT_TRUE(replay->paused());
    replay->Leave();
    EXPECT_TRUE(loop->_winPanel->activeSelf()) << "back to the panel";
    EXPECT_FALSE(replay->controls->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(player->transform().position(), end.position) << "the car back where the replay found it";
    EXPECT_TRUE(player->enabled());
}

// The camera stays behind the replayed car, turning with its heading, until a drag flies it;
// leaving puts it back and the follow camera on again.
TEST_F(RaceRuns, TheReplayCameraKeepsBehindTheCarUntilItIsFlown) {
    auto* cameraObject = SceneObject::Create("Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto* follow = cameraObject->AddComponent<platform::vehicle::VehicleCamera>();
    Drive(150);
    Win();
    // 3 up and 8 back is a distance of about 8.54, which the replay camera has to keep to within
    // 0.5 while it follows.
    cameraObject->transform().set_position(player->transform().position() + glm::vec3(0, 3, -8));
    cameraObject->transform().set_rotation({1, 0, 0, 0});
    const glm::vec3 before = cameraObject->transform().position();
    // Placed under the controls, which stay hidden until Play shows them, so its `replay` is set
    // before it becomes active.
    auto* flyer =
        SceneObject::CreateUI("FreeCamera", &replay->controls->transform())->AddComponent<Race::RaceReplayCamera>();
    flyer->replay = replay;
    replay->Play();
    EXPECT_FALSE(follow->enabled());
    // 40 frames are about 0.67 s, or some 33 steps, so the 150-step run is still in progress.
    Step(40);
    const auto behind = [&] {
        const engine::Transform& car = player->transform();
        return car.InverseTransformPoint(cameraObject->transform().position());
    };
    const RaceRun& run = replay->run();
    // The car has to be well away from where the run ended; otherwise a camera that never moved
    // could pass the next checks.
    EXPECT_GT(glm::distance(run.poses[replay->step()].position, run.poses.back().position), 5) << "the car moved back";
    EXPECT_NEAR(glm::length(behind() - glm::vec3(0, 0, 0)), glm::length(glm::vec3(0, 3, -8)), 0.5);
    EXPECT_LT(behind().z, -6) << "behind the car";
    flyer->OnPointerDown({nullptr, {100, 100}, engine::kMousePointer});
    flyer->OnDrag({nullptr, {160, 100}, engine::kMousePointer});
    const glm::vec3 flown = cameraObject->transform().position();
    Step(20);
    EXPECT_EQ(cameraObject->transform().position(), flown) << "flown, it stays where it is put";
    replay->Leave();
    EXPECT_EQ(cameraObject->transform().position(), before);
    EXPECT_TRUE(follow->enabled());
}

TEST_F(RaceRuns, AReplayAtFourTimesEndsOnTheSameStateAsAtOnceInAQuarterOfTheFrames) {
    Drive(240);
    Win();
    struct Played {
        int frames;
        RacePose end;
    };
    // Plays the run from its start to its last step and reads the pose before Leave, which moves
    // the car back.
    const auto play = [&](float speed) {
        replay->Play();
        replay->SetSpeed(speed);
        const int frames = FramesUntil([&] { return replay->step() == 239; }, 4000);
        for (int idle = 0; idle < 5; ++idle) Step();  // the end holds
        Played played{frames, Pose(player->transform())};
        EXPECT_EQ(replay->step(), 239);
        replay->Leave();
        return played;
    };
    const Played once = play(1), four = play(4), quarter = play(0.25f);
    EXPECT_EQ(four.end.position, once.end.position);
    EXPECT_EQ(four.end.rotation, once.end.rotation);
    EXPECT_EQ(quarter.end.position, once.end.position);
    EXPECT_EQ(once.end.position, truth[238].position) << "the last step of the run";
    // 239 steps of 0.02 s in 1/60 s frames.
    EXPECT_NEAR(once.frames, 239 * 0.02 * 60, 2);
    // At normal speed the run takes 286.8 frames, so four times the speed gives 71.7 and a quarter
    // gives 1147.2. The margin of 2 covers the rounding to whole frames.
    EXPECT_NEAR(four.frames, 239 * 0.02 * 60 / 4, 2);
    EXPECT_NEAR(quarter.frames, 239 * 0.02 * 60 * 4, 2);
}

TEST_F(RaceRuns, PausingHoldsTheReplayAndOnlyTheKnownSpeedsAreTaken) {
    Drive(100);
    // No win comes first: the run of an unfinished race can be replayed too.
    replay->Play();
    // 30 frames make about 25 steps. Even after the second stretch the replay is near step 50 of
    // 100, so it cannot have stopped at the end.
    Step(30);
    const int at = replay->step();
    EXPECT_GT(at, 10);
    replay->TogglePause();
    Step(30);
    EXPECT_EQ(replay->step(), at);
    replay->SetSpeed(3);
    EXPECT_EQ(replay->speed(), 1);
    replay->TogglePause();
    Step(30);
    EXPECT_GT(replay->step(), at);
    replay->Leave();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
