/*
 * Runs a race whose state is the failed flag plus the index of the next checkpoint. Start drops
 * empty checkpoints, labels the rest and subscribes to their enter events, which then drive the
 * progress: the expected checkpoint advances the index, and a fail point out of turn fails the
 * race. After a failure the resume button pays from the coin balance, which an advert can top up
 * first, and the race goes on with the same index and time. A win pays, unsubscribes and shows its
 * panel.
 */
#include "gameplay/race/RaceLoop.hpp"

#include "engine/Log.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "gameplay/ContentPlace.hpp"
#include "gameplay/GameSounds.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "platform/vehicle/VehicleManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace Race {

using platform::vehicle::CarController;
using platform::vehicle::VehicleManager;

void RaceLoop::Start() {
    // Without a checkpoint nothing is labelled or subscribed; the race is already failed by then.
    if (!CheckPoints()) return;
    InintPoints();
    for (const auto& point : _checkpointsFail)
        if (point) point->OnPlayerEnter += {this, &RaceLoop::Checkpoint_OnCarEnter};
    for (const auto& point : _checkpoints)
        if (point) point->OnPlayerEnter += {this, &RaceLoop::Checkpoint_OnCarEnter};
    _currentCheckpoint = 0;
}

void RaceLoop::OnDestroy() { Unsubscribe(); }

void RaceLoop::Update() {
    if (Racing()) _raceTime += engine::Time::deltaTime();
}

// The index equals the count once the race is won: of 6 checkpoints, 0 to 5 are still to be
// collected and 6 means done.
bool RaceLoop::Racing() const { return !_raceFailed && _currentCheckpoint < static_cast<int>(_checkpoints.size()); }

// An empty checkpoint would never be reached and a race without one never ends: either is a
// content error, and a race that cannot be won ends at once as a failure with nothing to resume.
bool RaceLoop::CheckPoints() {
    // Compacts in place and keeps the driving order: {A, empty, B} becomes {A, B} with `kept` at
    // 2, and the resize cuts the tail. The log names the index before compaction, which is the one
    // seen in the content.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _checkpoints.size(); ++i) {
        if (_checkpoints[i]) {
            _checkpoints[kept++] = _checkpoints[i];
            continue;
        }
        engine::Log::Error(Game::ContentPlace(*this, "_checkpoints[" + std::to_string(i) + "]") +
                           ": the reference is empty; the checkpoint is left out");
    }
    _checkpoints.resize(kept);
    if (!_checkpoints.empty()) return true;
    engine::Log::Error(Game::ContentPlace(*this, "_checkpoints") +
                       ": a race needs at least one checkpoint; it cannot be won");
    FailRace(nullptr);
    return false;
}

void RaceLoop::InintPoints() {
    // A single checkpoint is index 0 and the last one at once.
    const int last = static_cast<int>(_checkpoints.size()) - 1;
    for (int i = 0; i <= last; ++i)
        if (RaceCheckpoint* point = _checkpoints[static_cast<std::size_t>(i)].get())
            point->InitCheckpoint(i, i == last);
}

// Traffic drives through checkpoints too: only the player's car plays the race.
void RaceLoop::Checkpoint_OnCarEnter(RaceCheckpoint* obj, CarController* car) {
    if (car && car == PlayerCar()) Checkpoint_OnPlayerEnter(obj);
}

void RaceLoop::Checkpoint_OnPlayerEnter(RaceCheckpoint* obj) {
    if (_raceFailed || !obj) return;
    const int count = static_cast<int>(_checkpoints.size());
    // Tested before the fail flag, so a checkpoint that is also a fail point is collected in its
    // turn and fails the race at other times. A plain checkpoint out of turn is ignored.
    if (_currentCheckpoint < count && _checkpoints[static_cast<std::size_t>(_currentCheckpoint)].get() == obj) {
        _lastCheckpoints = obj;
        obj->CollectPoint();
        // The index moves on before EndRase, so Racing() is already false for the listeners of
        // OnRaceWon.
        if (++_currentCheckpoint >= count) EndRase();
        else Game::GameSounds::Play(Game::GameSounds::kCheckpoint);
    } else if (obj->isFailPoint) {
        FailRace(obj);
    }
}

void RaceLoop::EndRase() {
    RaceCoinsSystem::AddCoins(_reward);
    Unsubscribe();
    OnRaceWon.Invoke();
    ShowPanels(true, true, false);
    Game::GameSounds::Play(Game::GameSounds::kRaceWon);
}

void RaceLoop::FailRace(RaceCheckpoint*) {
    _raceFailed = true;
    ShowPanels(true, false, true);
    Game::GameSounds::Play(Game::GameSounds::kRaceFailed);
    if (CarController* car = PlayerCar()) VehicleManager::SetCanControl(car, false);
    // The balance is read once, so that both choices agree. With a price of 100, a balance of 100
    // offers the repair button and 99 the advert icon; with no checkpoint collected neither shows.
    const bool resumable = static_cast<bool>(_lastCheckpoints);
    const int balance = RaceCoinsSystem::coins();
    if (_rapairbutton) _rapairbutton->SetActive(resumable && balance >= _repairPrice);
    if (_adsShowIcon) _adsShowIcon->SetActive(resumable && balance < _repairPrice);
}

void RaceLoop::Button_OnTryResetCar() { TryResume(true); }

// After a watched advert the resume is tried once more without another advert: a reward too
// small, or adverts that are off (and so reward at once), would otherwise ask again and again.
void RaceLoop::TryResume(bool advertAllowed) {
    // All conditions come before the payment, so no coins are spent unless there is a failure to
    // undo and a checkpoint to return to.
    if (!_raceFailed || !_lastCheckpoints || advertPending_) return;
    if (RaceCoinsSystem::TryUseCoins(_repairPrice)) {
        Resume();
        return;
    }
    if (!advertAllowed || !_ads) return;
    // Set before the call, since the reward may come at once: set afterwards, it would stay true
    // and block later resumes.
    advertPending_ = true;
    // The callbacks test this reference first, because the advert may end after the race is gone.
    const engine::Ref<RaceLoop> self = this;
    _ads->ShowRewardedAd(
        [self] {
            if (self) self->OnResumeAdvertWatched();
        },
        [self] {
            if (self) self->advertPending_ = false;
        });
}

void RaceLoop::OnResumeAdvertWatched() {
    advertPending_ = false;
    // The reward goes through the balance, and what the resume does not need stays there: 40 + 300
    // - 100 leaves 240. If the sum is still below the price, the coins are kept and the race stays
    // failed.
    RaceCoinsSystem::AddCoins(_rewardADS);
    TryResume(false);
}

// The car stops where it is put back, so that it does not carry the speed of the failure.
void RaceLoop::Resume() {
    if (CarController* car = PlayerCar()) {
        // TryResume has checked that there is a last checkpoint. One without a reset position
        // leaves the car where it is, but still stops it.
        if (_lastCheckpoints->resetPosition) {
            car->transform().set_position(_lastCheckpoints->resetPosition->position());
            car->transform().set_rotation(_lastCheckpoints->resetPosition->rotation());
        }
        if (engine::Rigidbody* body = car->body()) {
            body->velocity = {0, 0, 0};
            body->angularVelocity = {0, 0, 0};
        }
        VehicleManager::SetCanControl(car, true);
    }
    ShowPanels(false, false, false);
    _raceFailed = false;
}

void RaceLoop::Button_NextLevel() {
    ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(Game::SceneName(_nextLevel), -1);
}

void RaceLoop::Button_ResetLevel() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

void RaceLoop::Button_GoToMainMenu() { engine::SceneManager::LoadScene(kMainMenuScene); }

// Runs on a win and again on destruction, so the second pass may find nothing to remove.
void RaceLoop::Unsubscribe() {
    for (const auto& point : _checkpoints)
        if (point) point->OnPlayerEnter -= {this, &RaceLoop::Checkpoint_OnCarEnter};
    for (const auto& point : _checkpointsFail)
        if (point) point->OnPlayerEnter -= {this, &RaceLoop::Checkpoint_OnCarEnter};
}

void RaceLoop::ShowPanels(bool block, bool win, bool fail) const {
    if (_endGameBlockPanel) _endGameBlockPanel->SetActive(block);
    if (_winPanel) _winPanel->SetActive(win);
    if (_failPanel) _failPanel->SetActive(fail);
}

CarController* RaceLoop::PlayerCar() const { return _selectionState ? _selectionState->currentCar.get() : nullptr; }

}  // namespace Race
