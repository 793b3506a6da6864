/*
 * Plays whole missions in a small scene: the manager offers a mission when the car is near its
 * marker, a click starts it, its steps run one after another and the end pays the reward or
 * reports a failure. The fixture wires manager, navigator, timer panel, button and car together;
 * tests add missions and steps, move the car by hand and let frames pass. Most effects show a
 * frame or more after their cause, so the Step and Advance calls between an action and its check
 * matter. The tests read the results from the mission, the marker, the log, the sounds, the timer,
 * the banner and the coin balance.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Button.hpp"
#include "engine/Prefs.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "gameplay/missions/MissionBanner.hpp"
#include "gameplay/missions/MissionBase.hpp"
#include "gameplay/missions/MissionManager.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
#include "gameplay/missions/MissionStepBase.hpp"
#include "gameplay/missions/MissionTargerPointer.hpp"
#include "gameplay/missions/MissionTimerPanel.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "localization/LocalizationManager.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/WaypointContainer.hpp"
#include "tests/audio/AudioTestSounds.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::SceneObject;
using namespace RaceMissions;

TEST(MissionTimerText, MinutesAndSecondsKeepTheSign) {
    // Minutes are rounded down, while seconds are the remainder cut towards zero, with the sign of
    // the input. So -61 gives minute -2 and second -1, and 59.99 stays at 59. There are no hours:
    // 3600 is 60 minutes.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{75.5f, "01:15"}, {0, "00:00"},    {-1, "-01:-01"}, {59.99f, "00:59"},
                 {30, "00:30"},    {3600, "60:00"}, {-61, "-02:-01"}};
    for (const auto& c : cases) EXPECT_EQ(MissionTimerPanel::Format(c.seconds), c.text) << c.seconds;
}

// A city block: the road network is one square loop, the car a body that stays where it is put.
class Missions : public zuv::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The tones are stored under the names that the missions play, so that TakeSound can tell
        // which of them was heard.
        for (const char* sound : {"Mission Start", "Mission Step", "Mission Complete", "Mission Failed"})
            zuv::test::StoreTone(sound, 10);
        auto* roads = SceneObject::Create("Loop");
        for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 100), glm::vec3(100, 0, 100), glm::vec3(100, 0, 0)})
            SceneObject::Create("Waypoint", &roads->transform())->transform().set_position(p);
        navigator = SceneObject::Create("Navigator")->AddComponent<MissionNavigator>();
        navigator->waypointsContainers.emplace_back(roads->AddComponent<platform::vehicle::WaypointContainer>());
        navigator->_lineRenderer = SceneObject::Create("Route")->AddComponent<engine::Line>();
        navigator->_arrowPivot = &SceneObject::Create("Arrow")->transform();

        auto* panelObject = SceneObject::Create("TimerPanel");
        panel = panelObject->AddComponent<MissionTimerPanel>();
        // The pivot is a child of the panel, so the countdown can be hidden without switching off
        // the object that carries the panel.
        panel->_panelPivot = &SceneObject::Create("Pivot", &panelObject->transform())->transform();
        panel->_text = SceneObject::Create("Time", &panel->_panelPivot->transform())->AddComponent<engine::Text>();

        auto* carObject = SceneObject::Create("Car");
        carObject->AddComponent<engine::Rigidbody>()->useGravity = false;
        car = carObject->AddComponent<platform::vehicle::CarController>();

        manager = SceneObject::Create("Missions")->AddComponent<MissionManager>();
        manager->navigator = navigator;
        button = SceneObject::Create("StartButton")->AddComponent<engine::Button>();
        manager->_missionButtonGO = &button->gameObject();
        manager->_missionButton = button;
        // The handler is called directly, as this scene has no garage to raise the event.
        manager->CarSelectionState_OnPlayerChengCar(car);
        // The first frame runs after all references above are set, so no component starts half
        // wired.
        Step();
    }

    // The mission starts without steps, and a mission without steps is not run, so AddStep has to
    // follow before a start. Position in missionWaitToStart matters as well: where several
    // missions are in reach, the earlier one is offered.
    MissionBase* Mission(const std::string& name, glm::vec3 start, int coins = 0) {
        auto* object = SceneObject::Create(name);
        auto* mission = object->AddComponent<MissionBase>();
        mission->missionStartType = MissionStartType::canBeStartInCircle;
        auto* marker = SceneObject::Create(name + "Marker");
        marker->transform().set_position(start);
        mission->_targetPointer = marker->AddComponent<MissionTargerPointer>();
        mission->_targetPointer->_missionPrice = SceneObject::Create("Price", &marker->transform());
        mission->reward.coins = coins;
        manager->missionWaitToStart.emplace_back(mission);
        return mission;
    }

    // Steps run in the order they are added. A timer of -1 means no time limit. The step's name
    // carries its mission's name and its index, as in Run0Step0, so that a log line can be counted
    // for one step.
    MissionStepBase* AddStep(MissionBase* mission, glm::vec3 target, float timer = -1,
                             MissionStepType type = MissionStepType::moveToPoint) {
        auto* object = SceneObject::Create(mission->name() + "Step" + std::to_string(mission->missionSteps.size()));
        auto* step = object->AddComponent<MissionStepBase>();
        step->targetPoint = &SceneObject::Create("Target", &object->transform())->transform();
        step->targetPoint->set_position(target);
        step->_navigator = navigator;
        step->_timer = timer;
        step->type = type;
        mission->missionSteps.emplace_back(step);
        return step;
    }

    // The frame after the move is what lets the manager measure the new distance.
    void CarAt(glm::vec3 at) {
        car->transform().set_position(at);
        Step();
    }

    /// Puts the car at the mission's marker and presses the start button.
    void StartAt(MissionBase* mission) {
        // One unit from the marker is inside the range of the button. A failed ASSERT here leaves
        // just this helper, and the calling test runs on.
        CarAt(mission->pointToStart() + glm::vec3(1, 0, 0));
        ASSERT_TRUE(manager->_missionButtonShown);
        ASSERT_TRUE(Click(&button->gameObject()));
        Step();
        ASSERT_TRUE(mission->isActive);
    }

    /// Drives to the step's target and waits for the step to see it.
    void Reach(const MissionStepBase* step) {
        CarAt(step->targetPoint->position());
        // A step looks for the car once in kFramesPerSearch frames, not in every one. Waiting one
        // frame more than that makes sure a search falls into the wait, wherever the counter
        // stood.
        Step(MissionStepBase::kFramesPerSearch + 1);
    }

    bool ButtonShown() const { return button->gameObject().activeSelf(); }
    std::string Timer() const { return panel->_text->text; }
    bool TimerShown() const { return panel->_panelPivot->gameObject().activeSelf(); }

    MissionNavigator* navigator = nullptr;
    MissionTimerPanel* panel = nullptr;
    platform::vehicle::CarController* car = nullptr;
    MissionManager* manager = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(Missions, TheStartButtonShowsCloserThanFiveAndStaysUpToFive) {
    auto* mission = Mission("Delivery", {50, 0, 0});
    // The rows are one walk and depend on their order. The button appears below 5 and goes above
    // 5, so at exactly 5 it keeps its state: hidden when coming from outside, shown after 4.9,
    // hidden again after 5.01. This keeps it from flickering at the edge.
    const struct {
        float distance;
        bool shown;
    } walk[] = {{5, false}, {4.9f, true}, {5, true}, {5.01f, false}, {5, false}, {4.99f, true}};
    for (const auto& at : walk) {
        CarAt(mission->pointToStart() + glm::vec3(0, 0, at.distance));
        EXPECT_EQ(ButtonShown(), at.shown) << at.distance;
        EXPECT_EQ(manager->_nearestMission.get(), at.shown ? mission : nullptr) << at.distance;
    }
}

TEST_F(Missions, TheFirstStartableMissionInTheListIsOffered) {
    auto* done = Mission("Done", {50, 0, 0});
    done->completed = true;
    auto* closed = Mission("Closed", {50, 0, 1});
    closed->missionStartType = MissionStartType::none;
    auto* first = Mission("First", {50, 0, 2});
    // The car will stand 0.5 from this one and 1 from the mission before it. The earlier entry in
    // the list still wins, so the distance decides only whether a mission is in reach.
    Mission("Second", {50, 0, 2.5f});
    CarAt({50, 0, 3});
    EXPECT_EQ(manager->_nearestMission.get(), first);
}

TEST_F(Missions, AMissionRunsItsStepsAndPaysItsReward) {
    // The rounds share one scene. Each puts the balance back to 40, clears the log so that counts
    // of 1 hold again, and adds missions under new names.
    for (const int coins : {0, 1, 150}) {
        engine::Prefs::SetInt(Race::RaceCoinsSystem::RACE_COINS_PATH, 40);
        ASSERT_EQ(Race::RaceCoinsSystem::GetCoins(), 40);  // the balance's cache follows the store
        ClearLog();
        auto* mission = Mission("Run" + std::to_string(coins), {50, 0, 0}, coins);
        // This one stays unstarted: its marker must vanish while another mission runs and come
        // back afterwards.
        auto* other = Mission("Other" + std::to_string(coins), {0, 0, 50});
        auto* first = AddStep(mission, {100, 0, 50});
        auto* second = AddStep(mission, {50, 0, 100});
        // In the second and third rounds this also shows that a sound once taken is forgotten; the
        // same holds for the two checks of the step sound below.
        EXPECT_FALSE(zuv::test::TakeSound("Mission Start"));
        StartAt(mission);
        EXPECT_EQ(CountLog("TryStartNearestMission"), 1);
        EXPECT_TRUE(zuv::test::TakeSound("Mission Start"));
        EXPECT_FALSE(ButtonShown());
        EXPECT_FALSE(other->_targetPointer->gameObject().activeSelf());
        // The first step needs these frames to begin, which moves the mission's marker from the
        // start to the step's target and hides the price on it.
        Step(2);
        EXPECT_FALSE(mission->_targetPointer->_missionPrice->activeSelf());
        EXPECT_EQ(mission->_targetPointer->transform().position(), first->targetPoint->position());
        EXPECT_FALSE(TimerShown()) << "an untimed step shows no countdown";
        EXPECT_FALSE(zuv::test::TakeSound("Mission Step"));
        Reach(first);
        EXPECT_EQ(CountLog("> On  MissionStep end : " + first->name()), 1);
        EXPECT_TRUE(zuv::test::TakeSound("Mission Step"));
        EXPECT_FALSE(zuv::test::TakeSound("Mission Complete"));
        Step(2);
        EXPECT_EQ(mission->_targetPointer->transform().position(), second->targetPoint->position());
        Reach(second);
        // Reaching the last target ends the step; the mission needs further frames to notice that
        // no step is left, then to pay and report.
        Step(2);
        EXPECT_TRUE(mission->completed);
        EXPECT_TRUE(zuv::test::TakeSound("Mission Step"));
        EXPECT_TRUE(zuv::test::TakeSound("Mission Complete"));
        EXPECT_FALSE(mission->isActive);
        EXPECT_EQ(CountLog(" >>> mission end : " + mission->name() + " -- completed True"), 1);
        EXPECT_EQ(Race::RaceCoinsSystem::GetCoins(), 40 + coins);
        EXPECT_FALSE(manager->currentMission);
        EXPECT_TRUE(other->_targetPointer->gameObject().activeSelf());
        EXPECT_FALSE(mission->_targetPointer->gameObject().activeSelf());
        // Completed for the scene: not offered, its marker hidden for good.
        CarAt(mission->pointToStart());
        EXPECT_FALSE(ButtonShown());
        // An end report brings back the markers of the waiting missions. Sending another one shows
        // that a completed mission is passed over.
        manager->CurrentMission_OnMissionEnd(other, MissionResultSE(false, 0));
        EXPECT_FALSE(mission->_targetPointer->gameObject().activeSelf());
        other->completed = true;  // out of the way of the next round
        CarAt({0, 0, -50});
    }
}

// A mission with nothing to do would pay its reward at once: it is named, and a start runs
// nothing, pays nothing and leaves the manager free for the next mission.
TEST_F(Missions, AMissionWithNoStepIsAContentErrorAndNeverPays) {
    engine::Prefs::SetInt(Race::RaceCoinsSystem::RACE_COINS_PATH, 40);
    auto* none = Mission("NoSteps", {50, 0, 0}, 150);
    auto* empty = Mission("EmptySteps", {0, 0, 50}, 150);
    // A null entry in the list counts as no step.
    empty->missionSteps.emplace_back(nullptr);
    ClearLog();
    // The error is logged in the mission's first frame, before anyone tries to start it.
    Step();
    for (const MissionBase* mission : {none, empty})
        EXPECT_EQ(CountLog(mission->name() +
                           ": MissionBase.missionSteps: a mission needs at least one step; it is never run or paid"),
                  1);
    for (MissionBase* mission : {none, empty}) {
        SCOPED_TRACE(mission->name());
        CarAt(mission->pointToStart() + glm::vec3(1, 0, 0));
        // The mission is still offered and the button can be clicked; it is the start that does
        // nothing.
        ASSERT_TRUE(Click(&button->gameObject()));
        Step(3);
        // A second try goes past the manager and the button, so the refusal has to lie in the
        // mission itself.
        mission->StartMission(car);
        Step(3);
        EXPECT_FALSE(mission->completed);
        EXPECT_FALSE(mission->isActive);
        EXPECT_FALSE(manager->currentMission);
        CarAt({0, 0, -50});
    }
    EXPECT_EQ(Race::RaceCoinsSystem::GetCoins(), 40);
    // Still one message for each of the two missions: the four attempts to start them logged no
    // more.
    EXPECT_EQ(CountLog("a mission needs at least one step"), 2);
    // At 30 units from the first marker, the car is out of reach of the stepless missions, which
    // come earlier in the list and would be offered instead.
    auto* real = Mission("Real", {80, 0, 0}, 10);
    AddStep(real, {100, 0, 50});
    StartAt(real);
}

TEST_F(Missions, ACountdownRunsOutShowsZeroForASecondAndTheMissionCanStartAgain) {
    auto* mission = Mission("Timed", {50, 0, 0});
    auto* step = AddStep(mission, {100, 0, 100}, 30);
    StartAt(mission);
    Step(2);
    // A few frames are gone from the 30 seconds, and the fraction is cut, so 29 shows at once.
    EXPECT_EQ(Timer(), "00:29");
    const int frames = FramesUntil([&] { return step->_timer == 0; }, 2000);
    // 30 seconds at 60 frames a second are 1800 frames. The tolerance covers those that passed
    // before the counting began.
    EXPECT_NEAR(frames, 30 * 60, 3);
    EXPECT_EQ(Timer(), "00:00");
    // The mission reports its end in the frame after the countdown reached zero.
    Step();
    EXPECT_EQ(CountLog(" >>> mission end : Timed -- completed False"), 1);
    EXPECT_FALSE(mission->isActive);
    EXPECT_FALSE(mission->completed);
    // After a failure the marker is back at the start with its price, ready for another try.
    EXPECT_EQ(mission->_targetPointer->transform().position(), glm::vec3(50, 0, 0));
    EXPECT_TRUE(mission->_targetPointer->_missionPrice->activeSelf());
    // The two waits add up to 1.05 seconds and lie on either side of the one second for which the
    // zero stays.
    Advance(0.95);
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(Timer(), "00:00");
    Advance(0.1);
    EXPECT_FALSE(TimerShown());
    // Started again, the step has its whole time once more.
    StartAt(mission);
    Step(2);
    EXPECT_EQ(Timer(), "00:29");
    EXPECT_GT(step->_timer, 29);
    EXPECT_TRUE(mission->isActive);
}

TEST_F(Missions, WithoutATimeLimitAStepNeverFails) {
    auto* mission = Mission("Untimed", {50, 0, 0});
    auto* step = AddStep(mission, {100, 0, 100});
    StartAt(mission);
    // A hundred seconds pass without a failure: the timer of -1 is not a deadline already missed,
    // and no countdown is started for it.
    Advance(100);
    EXPECT_TRUE(mission->isActive);
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(step->_timerStarted);
}

// A reached step keeps the time it had left; the start stays where the mission began.
TEST_F(Missions, AFailureInALaterStepRestartsFromTheMissionsStart) {
    auto* mission = Mission("TwoSteps", {50, 0, 0}, 100);
    auto* first = AddStep(mission, {100, 0, 50}, 20);
    auto* second = AddStep(mission, {0, 0, 100}, 5);
    StartAt(mission);
    Advance(2);
    Reach(first);
    const float left = first->_timer;
    EXPECT_NEAR(left, 18, 0.2);
    EXPECT_FALSE(zuv::test::TakeSound("Mission Failed"));
    // The car stays at the first target, far from the second, so the five seconds of the second
    // step run out: about 300 of the 600 frames allowed.
    EXPECT_TRUE(FramesUntil([&] { return !mission->isActive; }, 600) > 0);
    EXPECT_TRUE(zuv::test::TakeSound("Mission Failed"));
    EXPECT_FALSE(zuv::test::TakeSound("Mission Complete"));
    EXPECT_EQ(second->_timer, 0);
    EXPECT_EQ(mission->_targetPointer->transform().position(), glm::vec3(50, 0, 0));
    // Lets the second pass in which the panel still shows zero.
    Advance(1.1);
    StartAt(mission);
    Step(3);
    // The step that ran out has its whole 5 seconds again. The first step, reached with about 18
    // of its 20 seconds left, goes on from there and has lost only the few frames since the
    // restart.
    EXPECT_EQ(second->_timer, 5);
    EXPECT_LT(first->_timer, left);
    EXPECT_GT(first->_timer, left - 0.2f);
}

TEST_F(Missions, StepsThatAreNotMoveToPointRunWithoutTheMarker) {
    auto* mission = Mission("Scene", {50, 0, 0}, 10);
    auto* cut = AddStep(mission, {100, 0, 50}, -1, MissionStepType::catScene);
    auto* drive = AddStep(mission, {0, 0, 100});
    StartAt(mission);
    Step(2);
    // A step of another type gets no hold on the marker, which therefore stays at the mission's
    // start. It still ends when the car reaches its target.
    EXPECT_FALSE(cut->_targetPointerTransform);
    EXPECT_EQ(mission->_targetPointer->transform().position(), glm::vec3(50, 0, 0));
    Reach(cut);
    Step(2);
    // The next step of the moving kind takes over the mission's one marker.
    EXPECT_EQ(drive->_targetPointerTransform.get(), &mission->_targetPointer->transform());
    Reach(drive);
    Step(2);
    EXPECT_TRUE(mission->completed);
}

TEST_F(Missions, TheTimerPanelGoneLeavesNoInstanceAndStepsRunOn) {
    EXPECT_EQ(MissionTimerPanel::Instance(), panel);
    SceneObject::Destroy(&panel->gameObject());
    // The destroyed panel is gone after a frame, and with it the instance the steps would use.
    Step();
    EXPECT_EQ(MissionTimerPanel::Instance(), nullptr);
    auto* mission = Mission("NoPanel", {50, 0, 0});
    // The time limit matters here: a timed step is the kind that would show its countdown on the
    // missing panel.
    auto* step = AddStep(mission, {100, 0, 50}, 30);
    StartAt(mission);
    Reach(step);
    Step(2);
    EXPECT_TRUE(mission->completed);
}

TEST_F(Missions, AnEndReportOfAnotherMissionIsLoggedAndKeepsTheCurrentOne) {
    auto* running = Mission("Running", {50, 0, 0});
    AddStep(running, {100, 0, 50});
    auto* stray = Mission("Stray", {0, 0, 50});
    StartAt(running);
    manager->CurrentMission_OnMissionEnd(stray, MissionResultSE(true, 0));
    // The message says that this is not the right mission and names the running one, then the
    // reported one. Even a report of success must not end the mission under way.
    EXPECT_EQ(CountLog(" >>> не та місія : Running -- Stray"), 1);
    EXPECT_EQ(manager->currentMission.get(), running);
}

TEST_F(Missions, TheNavigatorFollowsTheCarOfTheGarage) {
    auto* garage = SceneObject::Create("Garage")->AddComponent<Gameplay::CarSelectionState>();
    manager->carSelectState = garage;
    // The garage was set after the manager had been enabled, so it is switched off and on to make
    // it listen to the garage's event.
    manager->set_enabled(false);
    manager->set_enabled(true);
    // A null car is a valid report: it clears the car in the manager and the agent in the
    // navigator alike.
    garage->OnPlayerChengCar.Invoke(nullptr);
    EXPECT_FALSE(manager->playerCar);
    EXPECT_FALSE(navigator->agent);
    garage->OnPlayerChengCar.Invoke(car);
    EXPECT_EQ(manager->playerCar.get(), car);
    EXPECT_EQ(navigator->agent.get(), &car->transform());
}

// A banner tells of each moment of a mission in the player's language for its two seconds: the
// start, each step reached, the end with its reward ("+N" only when there is one) and a failure.
TEST_F(Missions, ABannerTellsOfTheStartEachStepTheEndWithItsRewardAndAFailure) {
    // The texts differ from their keys, so a banner that shows one of them must have looked it up.
    ZUV::LocalizationManager::set_localization_text(ZUV::LocalizationText::TryParse(
        R"({"data": [{"key": "mission_banner_started", "text": "Los"},
                     {"key": "mission_banner_step", "text": "Ziel erreicht"},
                     {"key": "mission_banner_complete", "text": "Geschafft"},
                     {"key": "mission_banner_failed", "text": "Gescheitert"}]})",
        ZUV::TextFormat::JsonSingleRoot));
    auto* banner = SceneObject::Create("Banner")->AddComponent<MissionBanner>();
    // The panel is a child of the banner's object, so hiding it leaves the banner itself active
    // for the next message.
    banner->_panel = SceneObject::Create("Panel", &banner->transform());
    banner->_text = SceneObject::Create("Text", &banner->_panel->transform())->AddComponent<engine::Text>();
    banner->_panel->SetActive(false);
    const auto shown = [&] { return banner->_panel->activeSelf() ? banner->_text->text : std::string("(none)"); };

    auto* paid = Mission("Paid", {50, 0, 0}, 150);
    auto* first = AddStep(paid, {100, 0, 50});
    auto* second = AddStep(paid, {50, 0, 100});
    StartAt(paid);
    EXPECT_EQ(shown(), "Los");
    // 1.9 and 0.2 seconds lie on either side of the two seconds a message stays.
    Advance(1.9);
    EXPECT_EQ(shown(), "Los");
    Advance(0.2);
    EXPECT_EQ(shown(), "(none)");
    Reach(first);
    EXPECT_EQ(shown(), "Ziel erreicht");
    Reach(second);
    // The last step's message is at most a few frames old here, so the end message replaces it
    // without waiting for its two seconds.
    Step(2);
    EXPECT_EQ(shown(), "Geschafft  +150");

    auto* unpaid = Mission("Unpaid", {0, 0, 50});
    auto* only = AddStep(unpaid, {100, 0, 100});
    StartAt(unpaid);
    Reach(only);
    Step(2);
    EXPECT_EQ(shown(), "Geschafft");

    auto* timed = Mission("Timed", {100, 0, 0});
    AddStep(timed, {0, 0, 100}, 1);
    StartAt(timed);
    // The one second of the step has run out, and the failure takes the place of the start
    // message, which would still be showing.
    Advance(1.2);
    EXPECT_EQ(shown(), "Gescheitert");
    Advance(2.1);
    EXPECT_EQ(shown(), "(none)");
}

}  // namespace
