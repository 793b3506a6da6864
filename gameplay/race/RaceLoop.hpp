#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "gameplay/Scenes.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/race/Ads_Call.hpp"
#include "gameplay/race/RaceCheckpoint.hpp"

namespace Race {

/// One checkpoint race: the player's car drives through `_checkpoints` in order; a fail point
/// touched out of turn fails the race, which a paid (or advert-funded) resume puts back at the
/// last checkpoint collected; the last checkpoint wins and pays `_reward`.
class RaceLoop : public engine::Component {
public:
    static constexpr int kDefaultReward = 500;
    static constexpr int kDefaultRepairPrice = 100;
    static constexpr int kDefaultRewardADS = 300;
    static constexpr const char* kMainMenuScene = "MainMenu";

    /// Gives the player's car (`currentCar`); only that car plays the race.
    engine::Ref<Gameplay::CarSelectionState> _selectionState;
    engine::Ref<Ads_Call> _ads;
    bool _raceFailed = false;
    /// In driving order; index 0 is the start.
    std::vector<engine::Ref<RaceCheckpoint>> _checkpoints;
    std::vector<engine::Ref<RaceCheckpoint>> _checkpointsFail;
    /// Index of the next checkpoint to collect.
    int _currentCheckpoint = 0;
    int _reward = kDefaultReward;
    int _repairPrice = kDefaultRepairPrice;
    /// Coins a watched rewarded advert gives towards a resume.
    int _rewardADS = kDefaultRewardADS;
    engine::Ref<engine::SceneObject> _endGameBlockPanel, _winPanel, _failPanel;
    engine::Ref<engine::SceneObject> _adsShowIcon, _rapairbutton;
    /// The last checkpoint collected.
    engine::Ref<RaceCheckpoint> _lastCheckpoints;
    Game::Scenes _nextLevel = Game::Scenes::None;
    /// Raised when the race is won, before the win panel shows.
    ZUV::SafeEvent<void()> OnRaceWon;
    /// Seconds of game time raced: counted while the race is on, held while failed and at the end.
    float _raceTime = 0;

    /// Labels every checkpoint: the start, the numbered ones, the finish last.
    void InintPoints();
    /// The race rule for a checkpoint or fail point the player's car entered.
    void Checkpoint_OnPlayerEnter(RaceCheckpoint* obj);
    /// Win: pays the reward, stops listening and shows the win panel.
    void EndRase();
    /// Fail: shows the fail panel, takes control away and offers a resume when one can be had.
    void FailRace(RaceCheckpoint* obj);
    /// Resume after a failure, for coins or, with too few, for one rewarded advert per press.
    void Button_OnTryResetCar();
    /// The next level through the scene loader, with its default fade.
    void Button_NextLevel();
    /// This scene again, loaded directly.
    void Button_ResetLevel();
    /// "MainMenu", loaded directly.
    void Button_GoToMainMenu();
    /// Neither failed nor won.
    bool Racing() const;

    void Update() override;

    void Start() override;
    void OnDestroy() override;

private:
    /// Leaves out empty checkpoints; false, with the race failed, when none is left.
    bool CheckPoints();
    void Checkpoint_OnCarEnter(RaceCheckpoint* obj, platform::vehicle::CarController* car);
    void TryResume(bool advertAllowed);
    void OnResumeAdvertWatched();
    void Resume();
    void Unsubscribe();
    void ShowPanels(bool block, bool win, bool fail) const;
    platform::vehicle::CarController* PlayerCar() const;

    bool advertPending_ = false;
};

}  // namespace Race
