/*
 * Tells the engine's type registry about the race types, each under a text name with the members
 * it exposes. RegisterRaceTypes is the one entry point and runs four groups: coins, checkpoint
 * races, recorded runs and screen parts. The texts are separate from the C++ names, so renaming a
 * member in code leaves its registered name as it was. Members are given as pointers, so each must
 * be accessible from here.
 */
#include "gameplay/race/RaceTypes.hpp"

#include "engine/TypeRegistry.hpp"
#include "gameplay/race/Ads_Call.hpp"
#include "gameplay/race/GateLabelFade.hpp"
#include "gameplay/race/MoneyCollector.hpp"
#include "gameplay/race/MoneyPickUp.hpp"
#include "gameplay/race/RaceBackKey.hpp"
#include "gameplay/race/RaceCheckpoint.hpp"
#include "gameplay/race/RaceCoinsPanel.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "gameplay/race/RaceGhost.hpp"
#include "gameplay/race/RaceHud.hpp"
#include "gameplay/race/RaceLoop.hpp"
#include "gameplay/race/RaceRecorder.hpp"
#include "gameplay/race/RaceReplay.hpp"
#include "gameplay/race/RaceReplayCamera.hpp"

namespace Race {
namespace {

using engine::TypeRegistry;

// The coin balance, its panel, the money in the world and the advert call.
void RegisterCoinTypes() {
    // Registered as static, with methods alone and no fields, unlike the components that follow.
    TypeRegistry::RegisterStatic<RaceCoinsSystem>("RaceCoinsSystem")
        .Method("AddCoins", &RaceCoinsSystem::AddCoins)
        .Method("TryUseCoins", &RaceCoinsSystem::TryUseCoins);
    // `_gainSeconds` is the one field in these groups registered with two further numbers, 0 and
    // 60.
    TypeRegistry::RegisterComponent<RaceCoinsPanel>("RaceCoinsPanel")
        .Field("_coinsText", &RaceCoinsPanel::_coinsText)
        .Field("_gainLabel", &RaceCoinsPanel::_gainLabel)
        .Field("_gainText", &RaceCoinsPanel::_gainText)
        .Field("_gainSeconds", &RaceCoinsPanel::_gainSeconds, 0.f, 60.f)
        .Method("ResetCoins", &RaceCoinsPanel::ResetCoins)
        .Method("ShowCoins", &RaceCoinsPanel::ShowCoins);
    TypeRegistry::RegisterComponent<MoneyPickUp>("MoneyPickUp")
        .Field("amount", &MoneyPickUp::amount)
        .Field("_particleSystem", &MoneyPickUp::_particleSystem);
    // Only the type's name is registered; a field added to MoneyCollector stays unknown to the
    // registry until it is chained here.
    TypeRegistry::RegisterComponent<MoneyCollector>("MoneyCollector");
    // `coinsFromAds` goes in as a property, a getter paired with a setter, so access runs through
    // those two functions rather than straight to a data member.
    TypeRegistry::RegisterComponent<Ads_Call>("Ads_Call")
        .Property("coinsFromAds", &Ads_Call::coinsFromAds, &Ads_Call::set_coinsFromAds)
        .Method("Intirest_Reward", &Ads_Call::Intirest_Reward);
}

void RegisterCheckpointTypes() {
    // `OnPlayerEnter` is registered as an event, apart from the plain fields and from the two
    // methods.
    TypeRegistry::RegisterComponent<RaceCheckpoint>("RaceCheckpoint")
        .Event("OnPlayerEnter", &RaceCheckpoint::OnPlayerEnter)
        .Field("_pFX_playerIn", &RaceCheckpoint::_pFX_playerIn)
        .Field("_pFX_playerInLoop", &RaceCheckpoint::_pFX_playerInLoop)
        .Field("collected", &RaceCheckpoint::collected)
        .Field("isFailPoint", &RaceCheckpoint::isFailPoint)
        .Field("isFinishPoint", &RaceCheckpoint::isFinishPoint)
        .Field("id", &RaceCheckpoint::id)
        .Field("resetPosition", &RaceCheckpoint::resetPosition)
        .Field("_text", &RaceCheckpoint::_text)
        .Field("canvas", &RaceCheckpoint::canvas)
        .Method("CollectPoint", &RaceCheckpoint::CollectPoint)
        .Method("OnHit", &RaceCheckpoint::OnHit);
    // Spellings such as `InintPoints`, `EndRase` and `_rapairbutton` are the same in text and
    // member. Changing a text changes the name the registry knows, so whatever uses the old name
    // has to change with it; changing only the member does not.
    TypeRegistry::RegisterComponent<RaceLoop>("RaceLoop")
        .Field("_selectionState", &RaceLoop::_selectionState)
        .Field("_ads", &RaceLoop::_ads)
        .Field("_raceFailed", &RaceLoop::_raceFailed)
        .Field("_checkpoints", &RaceLoop::_checkpoints)
        .Field("_checkpointsFail", &RaceLoop::_checkpointsFail)
        .Field("_currentCheckpoint", &RaceLoop::_currentCheckpoint)
        .Field("_reward", &RaceLoop::_reward)
        .Field("_repairPrice", &RaceLoop::_repairPrice)
        .Field("_rewardADS", &RaceLoop::_rewardADS)
        .Field("_endGameBlockPanel", &RaceLoop::_endGameBlockPanel)
        .Field("_winPanel", &RaceLoop::_winPanel)
        .Field("_failPanel", &RaceLoop::_failPanel)
        .Field("_adsShowIcon", &RaceLoop::_adsShowIcon)
        .Field("_rapairbutton", &RaceLoop::_rapairbutton)
        .Field("_lastCheckpoints", &RaceLoop::_lastCheckpoints)
        .Field("_nextLevel", &RaceLoop::_nextLevel)
        .Field("_raceTime", &RaceLoop::_raceTime)
        .Method("InintPoints", &RaceLoop::InintPoints)
        .Method("EndRase", &RaceLoop::EndRase)
        .Method("Button_OnTryResetCar", &RaceLoop::Button_OnTryResetCar)
        .Method("Button_NextLevel", &RaceLoop::Button_NextLevel)
        .Method("Button_ResetLevel", &RaceLoop::Button_ResetLevel)
        .Method("Button_GoToMainMenu", &RaceLoop::Button_GoToMainMenu);
}

// These types build on one another through their fields: the ghost and the replay each expose a
// `recorder`, and the replay camera exposes a `replay`.
void RegisterRunTypes() {
    TypeRegistry::RegisterComponent<RaceRecorder>("RaceRecorder").Field("race", &RaceRecorder::race);
    TypeRegistry::RegisterComponent<RaceGhost>("RaceGhost")
        .Field("recorder", &RaceGhost::recorder)
        .Field("opacity", &RaceGhost::opacity);
    TypeRegistry::RegisterComponent<RaceReplay>("RaceReplay")
        .Field("recorder", &RaceReplay::recorder)
        .Field("controls", &RaceReplay::controls)
        .Field("status", &RaceReplay::status)
        .Method("Play", &RaceReplay::Play)
        .Method("Leave", &RaceReplay::Leave)
        .Method("TogglePause", &RaceReplay::TogglePause)
        .Method("StepFrame", &RaceReplay::StepFrame)
        .Method("SetSpeed", &RaceReplay::SetSpeed);
    TypeRegistry::RegisterComponent<RaceReplayCamera>("RaceReplayCamera")
        .Field("replay", &RaceReplayCamera::replay)
        .Field("moveSpeed", &RaceReplayCamera::moveSpeed)
        .Field("turnPerPixel", &RaceReplayCamera::turnPerPixel);
}

// The heads-up texts, the back key and the gate label fade. RaceHud and RaceBackKey both expose a
// `_race` field.
void RegisterRaceScreenTypes() {
    TypeRegistry::RegisterComponent<RaceHud>("RaceHud")
        .Field("_race", &RaceHud::_race)
        .Field("_checkpointsText", &RaceHud::_checkpointsText)
        .Field("_timeText", &RaceHud::_timeText)
        .Field("_rewardText", &RaceHud::_rewardText)
        .Field("_winTimeText", &RaceHud::_winTimeText);
    TypeRegistry::RegisterComponent<RaceBackKey>("RaceBackKey")
        .Field("_race", &RaceBackKey::_race)
        .Field("sceneName", &RaceBackKey::sceneName)
        .Method("Action", &RaceBackKey::Action);
    TypeRegistry::RegisterComponent<GateLabelFade>("GateLabelFade")
        .Field("_text", &GateLabelFade::_text)
        .Field("hideWithin", &GateLabelFade::hideWithin)
        .Field("showBeyond", &GateLabelFade::showBeyond);
}

}  // namespace

// A type added to one of the groups needs no change here, but a new group must be called from this
// function, or its types stay unregistered.
void RegisterRaceTypes() {
    RegisterCoinTypes();
    RegisterCheckpointTypes();
    RegisterRunTypes();
    RegisterRaceScreenTypes();
}

}  // namespace Race
