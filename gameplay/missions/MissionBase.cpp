/*
 * Runs a mission's steps one after another in a coroutine and reports the outcome through
 * `OnMissionEnd`. StartMission launches IE_MissionLogic, which starts a step, waits for one of its
 * two callbacks and then moves on or fails the mission. `completed` and `isActive` are set before
 * the event is raised, so listeners see the final state.
 */
#include "gameplay/missions/MissionBase.hpp"

#include <algorithm>
#include <memory>

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "gameplay/ContentPlace.hpp"
#include "gameplay/GameSounds.hpp"
#include "gameplay/missions/MissionBanner.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace RaceMissions {

glm::vec3 MissionBase::pointToStart() const {
    return _targetPointer ? _targetPointer->transform().position() : transform().position();
}

bool MissionBase::playable() const {
    // Empty references do not count, so a list holding nothing but those is not playable.
    return std::any_of(missionSteps.begin(), missionSteps.end(), [](const auto& step) { return bool(step); });
}

void MissionBase::Start() {
    if (playable()) return;
    engine::Log::Error(Game::ContentPlace(*this, "missionSteps") +
                       ": a mission needs at least one step; it is never run or paid");
}

void MissionBase::StartMission(platform::vehicle::CarController* player) {
    if (!playable()) return;
    _player = player;
    Game::GameSounds::Play(Game::GameSounds::kMissionStart);
    MissionBanner::Announce(MissionBanner::Moment::started);
    for (const engine::Ref<MissionStepBase>& step : missionSteps)
        if (step) step->RestoreExpiredTimer();
    // The handle is kept so that AbortMission(bool) can stop the routine.
    routine_ = StartRoutine(IE_MissionLogic().Share());
}

// Passing true marks the mission as completed, so ShownPointer will not bring its marker back.
void MissionBase::AbortMission(bool complet) {
    StopRoutine(routine_);
    isActive = false;
    completed = complet;
}

void MissionBase::EndMission() {
    completed = true;
    isActive = false;
    Game::GameSounds::Play(Game::GameSounds::kMissionComplete);
    MissionBanner::Announce(MissionBanner::Moment::completed);
    OnMissionEnd.Invoke(this, MissionResultSE(true, 0));
}

// With both flags cleared, the mission can be offered and started again.
void MissionBase::AbortMission(MissionStepBase*) {
    SetPointerActive(true);
    if (_targetPointer) {
        _targetPointer->SetMissionActiveMode(false);
        _targetPointer->ResetToStartState();
    }
    completed = false;
    isActive = false;
    Game::GameSounds::Play(Game::GameSounds::kMissionFailed);
    MissionBanner::Announce(MissionBanner::Moment::failed);
    OnMissionEnd.Invoke(this, MissionResultSE(false, 0));
}

void MissionBase::HidePointer() { SetPointerActive(false); }

void MissionBase::ShownPointer() {
    if (!completed) SetPointerActive(true);
}

void MissionBase::SetPointerActive(bool active) const {
    if (_targetPointer) _targetPointer->gameObject().SetActive(active);
}

// The step's callbacks may outlive this run (a step goes on when the mission routine is
// stopped), so they share the run's state rather than the routine's locals.
engine::Coroutine MissionBase::IE_MissionLogic() {
    struct Run {
        bool stepEnded = false;
        bool aborted = false;
    };
    const auto run = std::make_shared<Run>();
    isActive = true;
    // This pause gives the caller of StartMission time to subscribe to `OnMissionEnd` before any
    // step can end the mission.
    co_yield {};
    SetPointerActive(true);
    if (_targetPointer) _targetPointer->SetMissionActiveMode(true);
    for (const engine::Ref<MissionStepBase>& ref : missionSteps) {
        MissionStepBase* step = ref.get();
        if (!step) continue;
        if (step->type == MissionStepType::moveToPoint && _targetPointer) {
            step->SetPointer(&_targetPointer->transform(), _player.get());
            _targetPointer->SetStepMode(true);
        }
        // Reset before StartStep, because a step that calls back at once would otherwise have its
        // signal wiped and the wait below would not end.
        run->stepEnded = false;
        const engine::Ref<MissionBase> self = this;
        const engine::Ref<engine::Transform> at = step->targetPoint;
        step->StartStep(
            [run, self, at] {
                run->stepEnded = true;
                Game::GameSounds::Play(Game::GameSounds::kMissionStep);
                MissionBanner::Announce(MissionBanner::Moment::stepReached);
                // The mission may be gone by the time a step calls back, so `self` is checked
                // before its effect is used.
                if (!self || !self->_pfx_stepDone) return;
                if (at) self->_pfx_stepDone->transform().set_position(at->position());
                self->_pfx_stepDone->Play();
            },
            [run] {
                run->stepEnded = true;
                run->aborted = true;
            });
        engine::WaitUntil ended{[run] { return run->stepEnded; }};
        co_yield ended;
        if (run->aborted) {
            // The pointer argument selects the overload that raises `OnMissionEnd` with a loss;
            // leaving the routine right after it means no reward is paid.
            AbortMission(ref.get());
            co_return;
        }
        // The step is checked again, as it may have been destroyed during the wait.
        if (ref) engine::Log::Info("> On  MissionStep end : " + ref->name());
        co_yield {};
    }
    // The coins are added before `OnMissionEnd`, so listeners already see the new balance.
    if (reward.coins >= 1) Race::RaceCoinsSystem::AddCoins(reward.coins);
    completed = true;
    isActive = false;
    SetPointerActive(false);
    Game::GameSounds::Play(Game::GameSounds::kMissionComplete);
    MissionBanner::Announce(MissionBanner::Moment::completed, reward.coins);
    OnMissionEnd.Invoke(this, MissionResultSE(true, 0));
}

}  // namespace RaceMissions
