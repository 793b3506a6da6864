#include "game/GameMusic.hpp"

#include "engine/Context.hpp"
#include "engine/SceneManager.hpp"
#include "game/AudioController.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "localization/LocalizationManager.hpp"

namespace ZUV {

struct GameMusic::State {
    Audio::PlayingSoundRef music;
    bool driving = false;
};

GameMusic::State& GameMusic::state() { return engine::Context::Of<State>(); }

void GameMusic::StaticAwake() {
    // On the next frame: the change is reported from inside the scene's loading, where a new
    // sound source would be made among the scene's own objects.
    engine::SceneManager::add_activeSceneChanged(
        [](const engine::Scene&, const engine::Scene&) { NextFrameCall::AddOneTimeCall(&GameMusic::Play); });
}

bool GameMusic::HasSound(const std::string& name) {
    std::shared_ptr<engine::SoundClip> clip;
    const auto& store = LocalizationManager::storage();
    return store && store->TryGetSoundNonLang(name, clip) && clip;
}

void GameMusic::Play() {
    if (!HasSound(kMusicSound) || !AudioController::GetGroup(StreamGroup::MUSIC)) return;
    State& s = state();
    s.music = AudioController::PlayMusic(kMusicSound, s.driving ? kDrivingVolume : 1.0f);
}

void GameMusic::SetDriving(bool driving) {
    State& s = state();
    s.driving = driving;
    if (s.music && s.music->HasStream()) s.music->Volume(driving ? kDrivingVolume : 1.0f);
}

}  // namespace ZUV
