/*
 * Plays short races against the race loop and checks its rules: checkpoints count in order, the
 * last one pays the reward, a fail point stops the race, and coins or a watched advert resume it.
 * The cars are not driven; helpers set them inside a trigger box for a frame and take them away
 * again. The fixture leaves the loop disabled so that a test can first set coins and references,
 * and StartRace then adds the points and lets the loop run its first frame. Tests with several
 * cases rebuild the fixture between them. The race display and the garage that brings in the
 * selected car are checked here as well.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "ads_interop/AdsInterop.hpp"
#include "engine/Collider.hpp"
#include "engine/Prefs.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "gameplay/race/RaceHud.hpp"
#include "gameplay/race/RaceLoop.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "tests/ads/AdsFixture.hpp"
#include "tests/audio/AudioTestSounds.hpp"

namespace {

using engine::SceneObject;
using platform::vehicle::CarController;
using Race::RaceCheckpoint;
using Race::RaceLoop;

// A race laid along the x axis: checkpoint i at x = 10 i, fail points beside the track at
// z = 10, the player's car (held by a garage that never starts) and a traffic car far away.
class Races : public zuv::test::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Tones are stored under the names by which the tests later ask TakeSound for them.
        for (const char* sound : {"Checkpoint", "Race Won", "Race Failed"}) zuv::test::StoreTone(sound, 10);
        engine::Time::set_fixedDeltaTime(0.01f);  // at least one physics step per frame
        player = MakeCar("Player");
        traffic = MakeCar("Traffic");
        auto* root = SceneObject::Create("Race");
        garage = root->AddComponent<Gameplay::CarSelectionState>();
        garage->set_enabled(false);
        garage->currentCar = player;
        loop = root->AddComponent<RaceLoop>();
        // Kept off until StartRace, so that the loop starts only once its checkpoints and fail
        // points are in its lists.
        loop->set_enabled(false);
        loop->_selectionState = garage;
        loop->_ads = root->AddComponent<Race::Ads_Call>();
        loop->_endGameBlockPanel = SceneObject::CreateUI("Block");
        loop->_winPanel = SceneObject::CreateUI("Win");
        loop->_failPanel = SceneObject::CreateUI("Fail");
        // The repair button and the advert icon hang under the fail panel and are not hidden by
        // hand below, so the loop itself has to switch off the one that does not apply.
        loop->_rapairbutton = SceneObject::CreateUI("Repair", &loop->_failPanel->transform());
        loop->_adsShowIcon = SceneObject::CreateUI("Advert", &loop->_failPanel->transform());
        for (auto* panel : {loop->_endGameBlockPanel.get(), loop->_winPanel.get(), loop->_failPanel.get()})
            panel->SetActive(false);
    }

    // There is no ground in this scene, so gravity is off and the car stays parked at z = -100,
    // away from every point.
    static CarController* MakeCar(const std::string& name) {
        auto* car = SceneObject::Create(name);
        car->transform().set_position({0, 0, -100});
        car->AddComponent<engine::Rigidbody>()->useGravity = false;
        car->AddComponent<engine::BoxCollider>();
        return car->AddComponent<CarController>();
    }

    // Builds a checkpoint or a fail point with all it refers to. The reset place is 1 above and 4
    // behind the point in world axes and turned by 90 degrees, so a car put there can be told from
    // one that kept its old rotation. The canvas starts hidden, so a test can see the loop show
    // it.
    RaceCheckpoint* MakePoint(const std::string& name, glm::vec3 at, bool fail) {
        auto* object = SceneObject::Create(name);
        object->transform().set_position(at);
        object->AddComponent<engine::BoxCollider>()->isTrigger = true;
        auto* point = object->AddComponent<RaceCheckpoint>();
        point->isFailPoint = fail;
        auto* reset = SceneObject::Create("Reset", &object->transform());
        reset->transform().set_position(at + glm::vec3{0, 1, -4});
        reset->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3{0, 1, 0}));
        point->resetPosition = &reset->transform();
        point->canvas = SceneObject::CreateUI("Canvas", &object->transform());
        point->canvas->SetActive(false);
        point->_text = SceneObject::CreateUI("Label", &point->canvas->transform())->AddComponent<engine::Text>();
        return point;
    }

    // Lays out `count` checkpoints and two fail points, then lets the race start.
    void StartRace(int count) {
        // Appends to whatever the list already holds, which lets a test put empty references in
        // front. Fail points are added even when `count` is 0.
        for (int i = 0; i < count; ++i)
            loop->_checkpoints.push_back(MakePoint("Point" + std::to_string(i), {10.0f * i, 0, 0}, false));
        for (int i = 0; i < 2; ++i)
            loop->_checkpointsFail.push_back(MakePoint("Fail" + std::to_string(i), {10.0f * i, 0, 10}, true));
        // The loop starts in the frame that follows, so settings it reads at its start must be
        // made before this call.
        loop->set_enabled(true);
        Step();
    }

    // One frame inside the point and one back at the parking place. Without the second half,
    // another visit to the same point would not count as entering it. The car always ends up
    // parked, so a test that needs it elsewhere must move it afterwards.
    void Drive(CarController* car, glm::vec3 at) {
        car->transform().set_position(at);
        Step();
        car->transform().set_position({0, 0, -100});
        Step();
    }
    void Through(int checkpoint, CarController* car = nullptr) {
        Drive(car ? car : player, {10.0f * checkpoint, 0, 0});
    }
    void IntoFailPoint(int fail, CarController* car = nullptr) { Drive(car ? car : player, {10.0f * fail, 0, 10}); }

    // Writes the balance past the coin system, then calls GetCoins with its result unused so that
    // the system takes up the new value.
    static void SetCoins(int coins) {
        engine::Prefs::SetInt(Race::RaceCoinsSystem::RACE_COINS_PATH, coins);
        Race::RaceCoinsSystem::GetCoins();
    }
    // Reads the stored value, so a check on it shows that a payment was saved.
    static int Coins() { return engine::Prefs::GetInt(Race::RaceCoinsSystem::RACE_COINS_PATH); }
    // Looks at the object's own flag and not at its parents, so a button can count as shown while
    // the panel around it is hidden.
    bool Shown(const engine::Ref<SceneObject>& object) const { return object->activeSelf(); }

    CarController* player = nullptr;
    CarController* traffic = nullptr;
    Gameplay::CarSelectionState* garage = nullptr;
    RaceLoop* loop = nullptr;
};

TEST_F(Races, CheckpointsAreLabelledFromStartToFinish) {
    struct Case {
        int count;
        std::vector<std::string> labels, logs;
    };
    // With a single checkpoint the first is also the last, and it must be labelled as the finish,
    // not the start.
    for (const Case& c : {Case{3,
                               {"Start", "Checkpoint #1", "Finish"},
                               {"InitCheckpoint [ 0] [ finish : False", "InitCheckpoint [ 1] [ finish : False",
                                "InitCheckpoint [ 2] [ finish : True"}},
                          Case{1, {"Finish"}, {"InitCheckpoint [ 0] [ finish : True"}}}) {
        SCOPED_TRACE(c.count);
        // The second case starts from an empty list, or the three points of the first would still
        // be counted and its finish would not be index 0.
        for (const auto& point : loop->_checkpoints) SceneObject::Destroy(&point->gameObject());
        loop->_checkpoints.clear();
        ClearLog();
        for (int i = 0; i < c.count; ++i)
            loop->_checkpoints.push_back(MakePoint("Point" + std::to_string(i), {10.0f * i, 0, 0}, false));
        // Called directly, with the loop still disabled, so only the labelling is tested.
        loop->InintPoints();
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(loop->_checkpoints[i]->_text->text, c.labels[i]);
            EXPECT_TRUE(loop->_checkpoints[i]->canvas->activeSelf());
            EXPECT_EQ(CountLog(c.logs[i]), 1) << c.logs[i];
        }
    }
}

TEST_F(Races, CheckpointsCountOnlyInOrderAndTheLastWinsTheReward) {
    for (int count : {3, 1}) {
        SCOPED_TRACE(count);
        // googletest sets the fixture up once per test, not once per case, so it is rebuilt by
        // hand here. The calls stay paired, because the last SetUp is followed by googletest's own
        // TearDown.
        TearDown();
        SetUp();
        SetCoins(20);
        StartRace(count);
        if (count == 3) {
            // _currentCheckpoint is the index of the next checkpoint that counts. It stays 0 here,
            // goes to 1 after checkpoint 0, and neither the one ahead nor the one already passed
            // moves it.
            Through(1);  // ahead of the start
            EXPECT_EQ(loop->_currentCheckpoint, 0);
            Through(0);
            Through(2);  // ahead of checkpoint 1
            Through(0);  // passed already
            EXPECT_EQ(loop->_currentCheckpoint, 1);
            EXPECT_TRUE(loop->_checkpoints[0]->collected);
            EXPECT_FALSE(loop->_checkpoints[2]->collected);
            // The check after the next drive relies on the sound being taken here, so that it
            // hears that drive alone.
            EXPECT_TRUE(zuv::test::TakeSound("Checkpoint"));
            Through(2);  // ahead again: silent
            EXPECT_FALSE(zuv::test::TakeSound("Checkpoint"));
            Through(1);
            EXPECT_TRUE(zuv::test::TakeSound("Checkpoint"));
        }
        EXPECT_FALSE(Shown(loop->_winPanel));
        EXPECT_FALSE(zuv::test::TakeSound("Race Won"));
        // With one checkpoint this single pass is both start and finish.
        Through(count - 1);
        // After the win the index is one past the last checkpoint.
        EXPECT_EQ(loop->_currentCheckpoint, count);
        EXPECT_TRUE(zuv::test::TakeSound("Race Won"));
        EXPECT_FALSE(zuv::test::TakeSound("Checkpoint")) << "the finish sounds as the win";
        // The 20 coins from before plus the default reward of 500. The same sum at the end shows
        // that nothing is paid twice.
        EXPECT_EQ(Coins(), 520);
        EXPECT_TRUE(Shown(loop->_winPanel));
        EXPECT_TRUE(Shown(loop->_endGameBlockPanel));
        EXPECT_FALSE(Shown(loop->_failPanel));
        IntoFailPoint(1);  // no longer listened to
        EXPECT_FALSE(loop->_raceFailed);
        EXPECT_EQ(Coins(), 520);
    }
}

// The race time runs while racing, holds while the race is failed and from the finish on.
TEST_F(Races, TheRaceTimeRunsOnlyWhileRacing) {
    // Exactly the price of one resume, so the button press below puts the race back on at once,
    // without an advert.
    SetCoins(100);
    StartRace(3);
    Through(0);
    // Runs one frame and checks that the clock moved if, and only if, the race is on.
    const auto runs = [&](bool expected) {
        const float before = loop->_raceTime;
        Step();
        EXPECT_EQ(loop->Racing(), expected);
        EXPECT_EQ(loop->_raceTime > before, expected) << before << " then " << loop->_raceTime;
    };
    runs(true);
    IntoFailPoint(1);
    runs(false);
    loop->Button_OnTryResetCar();
    runs(true);
    Through(1);
    Through(2);
    runs(false);
}

// The screen's numbers follow the race: gates collected of all, the time, the reward.
TEST_F(Races, TheHudShowsTheGatesTheTimeAndTheReward) {
    auto* hud = SceneObject::CreateUI("Hud")->AddComponent<Race::RaceHud>();
    hud->_race = loop;
    const auto text = [](const char* name) { return SceneObject::CreateUI(name)->AddComponent<engine::Text>(); };
    hud->_checkpointsText = text("Gates");
    hud->_timeText = text("Time");
    hud->_rewardText = text("Reward");
    hud->_winTimeText = text("WinTime");
    // Different from the default of 500, so the text has to come from this race's own field.
    loop->_reward = 750;
    StartRace(3);
    EXPECT_EQ(hud->_checkpointsText->text, "0/3");
    Through(0);
    EXPECT_EQ(hud->_checkpointsText->text, "1/3");
    IntoFailPoint(1);  // holds the time
    // 83.46 s is one minute and 23.46 s, shown as 01:23.4; rounding to the nearest tenth would
    // give 23.5. It is set only after the fail, since a running clock would add to it before the
    // display is read.
    loop->_raceTime = 83.46f;
    Step();
    EXPECT_EQ(hud->_timeText->text, "01:23.4");
    EXPECT_EQ(hud->_winTimeText->text, "01:23.4");
    EXPECT_EQ(hud->_rewardText->text, "750");
}

TEST(RaceHudTime, MinutesSecondsAndTenthsRoundedDown) {
    // 9.96 would become 10.0 if it were rounded. Minutes have at least two digits but may grow to
    // three, as 6000 s shows, and a negative time is shown as zero.
    const std::pair<float, const char*> cases[] = {{0, "00:00.0"},      {0.09f, "00:00.0"}, {9.96f, "00:09.9"},
                                                   {65.37f, "01:05.3"}, {600, "10:00.0"},   {5999.95f, "99:59.9"},
                                                   {6000, "100:00.0"},  {-3, "00:00.0"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(Race::RaceHud::FormatTime(seconds), shown) << seconds;
}

// A race that cannot be finished says so once and ends at once, unpaid, with no resume.
TEST_F(Races, ARaceWithNoCheckpointIsAContentErrorAndEndsUnpaid) {
    for (const bool emptyReferences : {false, true}) {
        SCOPED_TRACE(emptyReferences);
        TearDown();
        SetUp();
        SetCoins(200);
        // A list of nothing but empty references must end the same way as an empty list, with the
        // message given once.
        if (emptyReferences) loop->_checkpoints = {nullptr, nullptr};
        ClearLog();
        StartRace(0);
        EXPECT_EQ(CountLog("Race: RaceLoop._checkpoints: a race needs at least one checkpoint; it cannot be won"), 1);
        EXPECT_TRUE(Shown(loop->_endGameBlockPanel));
        EXPECT_TRUE(Shown(loop->_failPanel));
        EXPECT_FALSE(Shown(loop->_rapairbutton));
        EXPECT_FALSE(Shown(loop->_adsShowIcon));
        // The 200 coins would cover a resume, so the unchanged balance below shows that the press
        // was refused and not merely too dear.
        loop->Button_OnTryResetCar();
        Through(0);
        EXPECT_TRUE(Shown(loop->_failPanel));
        EXPECT_FALSE(Shown(loop->_winPanel));
        EXPECT_EQ(Coins(), 200);
    }
}

// A checkpoint reference left empty would stall the race there: it is named and left out.
TEST_F(Races, AnEmptyCheckpointIsNamedAndLeftOut) {
    SetCoins(0);
    // The list becomes one empty entry followed by two real points. The message names the place in
    // the original list, index 0, while the labels and the order of passing follow the shortened
    // list of two.
    loop->_checkpoints.push_back(nullptr);
    StartRace(2);
    EXPECT_EQ(CountLog("Race: RaceLoop._checkpoints[0]: the reference is empty; the checkpoint is left out"), 1);
    ASSERT_EQ(loop->_checkpoints.size(), 2u);
    EXPECT_EQ(loop->_checkpoints[0]->_text->text, "Start");
    Through(0);
    Through(1);
    EXPECT_TRUE(Shown(loop->_winPanel));
    EXPECT_EQ(Coins(), 500);
}

TEST_F(Races, TrafficNeitherCollectsNorFails) {
    StartRace(3);
    Through(0, traffic);
    IntoFailPoint(0, traffic);
    EXPECT_EQ(loop->_currentCheckpoint, 0);
    EXPECT_FALSE(loop->_checkpoints[0]->collected);
    EXPECT_FALSE(loop->_raceFailed);
    // The player then collects the very checkpoint the traffic car went through, so the earlier
    // pass did not use it up.
    Through(0);
    EXPECT_EQ(loop->_currentCheckpoint, 1);
}

TEST_F(Races, AFailOffersAResumeByTheBalanceAndOnlyOnceACheckpointIsCollected) {
    struct Case {
        int coins;
        bool collected, repair, advert;
    };
    // A resume costs 100. With 99 coins the advert is offered, with 100 the repair button, and
    // with no checkpoint collected neither, however many coins there are.
    for (const Case& c : {Case{99, true, false, true}, Case{100, true, true, false}, Case{500, false, false, false}}) {
        SCOPED_TRACE(c.coins);
        TearDown();
        SetUp();
        SetCoins(c.coins);
        StartRace(3);
        // Given by hand, so that losing control below is the work of the fail.
        player->canControl = true;
        if (c.collected) Through(0);
        EXPECT_FALSE(zuv::test::TakeSound("Race Failed"));
        IntoFailPoint(1);
        EXPECT_TRUE(loop->_raceFailed);
        EXPECT_TRUE(zuv::test::TakeSound("Race Failed"));
        EXPECT_FALSE(player->canControl);
        EXPECT_TRUE(Shown(loop->_failPanel));
        EXPECT_TRUE(Shown(loop->_endGameBlockPanel));
        EXPECT_FALSE(Shown(loop->_winPanel));
        EXPECT_EQ(Shown(loop->_rapairbutton), c.repair);
        EXPECT_EQ(Shown(loop->_adsShowIcon), c.advert);
        loop->Button_OnTryResetCar();
        Step();
        // Only this case is checked after the press: 500 coins would pay for a resume, so an
        // unchanged balance means there was no checkpoint to return to. The other two outcomes
        // have tests of their own.
        if (!c.collected) {
            EXPECT_EQ(Coins(), c.coins) << "nothing to resume from";
        }
    }
}

TEST_F(Races, AFailPointTouchedWhileFailedDoesNothing) {
    SetCoins(0);
    StartRace(3);
    Through(0);
    IntoFailPoint(1);
    // With no coins the first fail left the repair button hidden. Had the second fail point been
    // heard, the offer would be made anew for 1000 coins and the button would show.
    SetCoins(1000);
    IntoFailPoint(0);
    // Checkpoint 1 is the next one due, so only the failed state can keep it from counting.
    Through(1);
    EXPECT_FALSE(Shown(loop->_rapairbutton)) << "the second fail point was not heard";
    EXPECT_EQ(loop->_currentCheckpoint, 1);
}

TEST_F(Races, APaidResumeGoesOnFromTheLastCheckpointInControl) {
    SetCoins(150);
    StartRace(3);
    Through(0);
    Through(1);
    IntoFailPoint(1);
    // Moves the car off its parking place first, so the checks below measure where the resume puts
    // it.
    player->transform().set_position({40, 0, 40});
    loop->Button_OnTryResetCar();
    EXPECT_EQ(Coins(), 50);
    // The last collected checkpoint is index 1, one below _currentCheckpoint, which stays at 2
    // through the resume.
    const engine::Transform& reset = *loop->_checkpoints[1]->resetPosition;
    EXPECT_LT(glm::distance(player->transform().position(), reset.position()), 1e-4f);
    // The size of the dot product is near 1 when two rotations agree. The sign is dropped because
    // a quaternion and its negative describe the same rotation.
    EXPECT_GT(std::abs(glm::dot(player->transform().rotation(), reset.rotation())), 0.9999f);
    EXPECT_TRUE(player->canControl);
    EXPECT_FALSE(loop->_raceFailed);
    EXPECT_FALSE(Shown(loop->_failPanel));
    EXPECT_FALSE(Shown(loop->_endGameBlockPanel));
    EXPECT_EQ(loop->_currentCheckpoint, 2);
    Through(2);
    // 150 less 100 for the resume, plus the reward of 500.
    EXPECT_EQ(Coins(), 550);
}

TEST_F(Races, TooFewCoinsResumeForAWatchedAdvert) {
    CreateBackend();
    // An advert must be ready before the press, since a press without one fails, as a later test
    // shows.
    Ready(AdKind::Rewarded);
    SetCoins(0);
    StartRace(3);
    Through(0);
    IntoFailPoint(0);
    loop->Button_OnTryResetCar();
    UntilClosed();
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(loop->_raceFailed);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "RewardedShown"), 1);
}

// A press would otherwise join the advert on screen and be paid with it: one advert pays once.
TEST_F(Races, ResumePressesWhileTheResumeAdvertIsOnScreenAreIgnored) {
    CreateBackend();
    Ready(AdKind::Rewarded);
    SetCoins(0);
    StartRace(3);
    Through(0);
    IntoFailPoint(0);
    loop->Button_OnTryResetCar();
    // The presses below only mean something while the advert is on screen; the assertion makes
    // sure of that before they are made.
    Step(3);
    ASSERT_TRUE(AdsManager::IsDisplayedRewardedVideo());
    loop->Button_OnTryResetCar();
    loop->Button_OnTryResetCar();
    UntilClosed();
    // The same balance as after a single press; a second payment would leave more.
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(loop->_raceFailed);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "RewardedShown"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "RewardedComplete"), 1);
    EXPECT_EQ(CountLog("Rewarded video ad already displayed"), 0);
}

TEST_F(Races, AFailedAdvertLeavesTheFailPanelAndMayBeTriedAgain) {
    CreateBackend();  // nothing fills
    SetCoins(0);
    StartRace(3);
    Through(0);
    IntoFailPoint(0);
    for (int press = 1; press <= 2; ++press) {
        loop->Button_OnTryResetCar();
        Step(3);
        // Each press adds exactly one message. The first failure must therefore end the pending
        // request, or the second press would be ignored and the count would stay at 1.
        EXPECT_EQ(CountLog("Show Rewarded failed. Ad not ready."), press);
        EXPECT_TRUE(loop->_raceFailed);
        EXPECT_TRUE(Shown(loop->_failPanel));
        EXPECT_EQ(Coins(), 0);
    }
}

// With rewarded adverts off every advert pays at once; a reward that does not cover the resume
// must not ask for the next advert by itself.
TEST_F(Races, OnePressAsksForOneAdvertEvenWhenItsRewardDoesNotCoverTheResume) {
    // Both rewards are below the price of 100, and even two payments of 30 make only 60, so the
    // race stays failed throughout.
    for (int reward : {0, 30}) {
        SCOPED_TRACE(reward);
        TearDown();
        SetUp();
        ZUV::ADS::AdsInterop::set_enabledAds(ZUV::ADS::AdTypeFlags::None);
        SetCoins(0);
        StartRace(3);
        loop->_rewardADS = reward;
        Through(0);
        IntoFailPoint(0);
        ClearLog();
        loop->Button_OnTryResetCar();
        loop->Button_OnTryResetCar();  // while the first advert is pending
        // Ten frames leave time for an unasked second advert to show up in the log.
        Step(10);
        EXPECT_EQ(CountLog("Callback Rewarded Ad Completed"), 1);
        EXPECT_EQ(Coins(), reward);
        EXPECT_TRUE(loop->_raceFailed);
        // Once the first advert is over a new press must be accepted, which brings the count to 2
        // and pays the reward again.
        loop->Button_OnTryResetCar();
        Step(10);
        EXPECT_EQ(CountLog("Callback Rewarded Ad Completed"), 2);
        EXPECT_EQ(Coins(), 2 * reward);
    }
}

// A stored index outside the catalogue, its size included, opens on the first car.
TEST_F(Races, TheRaceGarageDrivesTheStoredSelectionOffAtOnce) {
    const int size = static_cast<int>(Gameplay::VehicleCatalog::Instance().vehileContainerDatas.size());
    // The cases below name cars by their place in the catalogue, so they hold only for this size.
    // The size itself, 3, is the first index out of range.
    ASSERT_EQ(size, 3);
    for (auto [stored, expected] : {std::pair{1, "coupe"}, std::pair{size - 1, "prototype"}, std::pair{size, "hatch"},
                                    std::pair{99, "hatch"}, std::pair{-1, "hatch"}}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetInt(Gameplay::CarSelectionState::kSelectedVehicleKey, stored);
        auto* spawn = SceneObject::Create("Start");
        spawn->transform().set_position({0, 1, 0});
        auto* object = SceneObject::Create("RaceGarage");
        // Inactive while it is being filled in, so that the garage starts with its spawn place and
        // its drive flag already set.
        object->SetActive(false);
        auto* raceGarage = object->AddComponent<Gameplay::CarSelectionState>();
        raceGarage->spawnPosition = &spawn->transform();
        raceGarage->driveSelectedOnStart = true;
        object->SetActive(true);
        Step();
        CarController* car = raceGarage->currentCar.get();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(raceGarage->_CurrentVehileContainerData.id, expected);
        EXPECT_EQ(platform::vehicle::VehicleManager::playerVehicle(), car);
        EXPECT_TRUE(car->canControl);
        EXPECT_TRUE(car->engineRunning());
        SceneObject::Destroy(object);
        // The car is an object of its own and does not go with the garage, so it is removed too
        // before the next case brings in another.
        SceneObject::Destroy(&car->gameObject());
        Step();
    }
}

}  // namespace
