/*
 * Static front of the audio system: it resolves sound names to clips, hands them to an
 * AudioHandler, and applies volume, mute and stop requests to the stream groups. The groups and
 * the play permission live in one State held through the engine context. Building that State
 * restores the stored master volume and hooks into scene loading, so methods that touch the
 * listener or those hooks call state() first. When a scene change obscures the screen, sounds
 * outside music-like groups stop and the permission is withdrawn until loading is past halfway or
 * no level is loading.
 */
#include "audio/AudioControllerBase.hpp"

#include <cstdlib>

#include "ads_interop/AdsInterop.hpp"
#include "engine/AudioListener.hpp"
#include "engine/Context.hpp"
#include "engine/Prefs.hpp"
#include "engine/SoundClip.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "foundation/utils/RandomChoice.hpp"
#include "localization/LocalizationManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "ui_services/CanvasConstructor.hpp"

namespace ZUV::Audio {

using Utility::ZUVDebug;
using Utility::ZUVDebugExtensions;
using SceneManagement::SceneLoaderBase;
using ADS::AdsInterop;

// Owns the groups; the raw pointers that GetGroup and GetGroups(bool) give out are borrowed from
// here.
struct AudioControllerBase::State {
    std::vector<std::unique_ptr<AudioStreamContainer>> groups;
    bool valid_play = true;

    State() {
        // With no stored preference the master volume is full.
        const float master = engine::Prefs::GetFloat(main_volume_settings_pref, 1.0f);
        engine::AudioListener::set_volume(master);
        engine::AudioListener::set_pause(false);
        // Same threshold as in SetVolume: 0.005 mutes the ads, 0.01 does not.
        AdsInterop::set_muteSounds(master < 0.01f);
        const auto& settings = ZUVSettings::settings().audio_groups;
        // A group's place in the settings is its index, and the play methods rely on it: voice
        // goes to 1, music to 2.
        for (std::size_t i = 0; i < settings.size(); ++i)
            groups.push_back(
                std::make_unique<AudioStreamContainer>(settings[i], GetDefaultNameGroup(static_cast<int>(i))));
        SceneLoaderBase::add_OnScreenObscured(&AudioControllerBase::OnSceneTransitionStart);
        SceneLoaderBase::add_OnLoadProgressChange(&AudioControllerBase::OnSceneLoadProgressChange);
    }
};

AudioControllerBase::State& AudioControllerBase::state() { return engine::Context::Of<State>(); }

std::string AudioControllerBase::GetDefaultNameGroup(int index) {
    switch (index) {
        case 0: return "FX";
        case 1: return "VOICE";
        case 2: return "MUSIC";
        default: return "Id " + std::to_string(index);
    }
}

// Builds one handler for a queue in which entries starting with PAUSE are silences, not sounds.
// Each clip gets the silence before it as its interval: "a", a pause of 0.5, "b" gives clips a, b
// and intervals 0, 0.5.
AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
    if (sound.empty()) {
        ZUVDebugExtensions::Error(ZUVDebug::Audio, "ArgumentNull - Audio clip names can not be empty!");
        return AudioHandler();
    }
    // A single entry is looked up as a sound name even when it starts with PAUSE.
    if (sound.size() == 1) return PlayOne(sound.front());
    AudioHandler::ClipList clips;
    std::vector<float> intervals;
    float pending = 0;
    const std::string pause = PAUSE;
    for (const std::string& entry : sound) {
        if (entry.starts_with(pause)) {
            const char* text = entry.c_str() + pause.size();
            char* end = nullptr;
            const float seconds = std::strtof(text, &end);
            // The whole remainder must be a number; an empty or malformed one adds no silence.
            // Consecutive pauses add up.
            if (end != text && *end == '\0') pending += seconds;
            continue;
        }
        // An unknown sound is left out of both lists, which keeps them aligned, and pending
        // carries on: pause 0.5, a missing sound, pause 1, then "b" gives b an interval of 1.5.
        if (auto clip = GetSound(entry)) {
            intervals.push_back(pending);
            clips.push_back(std::move(clip));
            pending = 0;
        }
    }
    // Reached when the queue held nothing but pauses and unknown names.
    if (clips.empty()) {
        std::string names;
        for (const std::string& entry : sound) names += (names.empty() ? "" : ", ") + entry;
        ZUVDebugExtensions::Error(ZUVDebug::Audio, "No sound was found for a queue! Sound Names: " + names);
        return AudioHandler();
    }
    // A closing pause has no clip after it, so intervals is then one longer than clips.
    if (pending > 0) intervals.push_back(pending);
    AudioHandler handler(std::move(clips));
    handler.Intervals(std::move(intervals));
    return handler;
}

AudioHandler AudioControllerBase::PlayOne(const std::string& sound) {
    auto clip = GetSound(sound);
    // An unknown sound yields an empty handler, not a null, so PlayMusic and PlayVoice can chain
    // their settings without a test.
    return clip ? AudioHandler(AudioHandler::ClipList{std::move(clip)}) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(const std::vector<std::shared_ptr<engine::SoundClip>>& clip) {
    if (clip.empty()) {
        ZUVDebugExtensions::Error(ZUVDebug::Audio, "ArgumentNull - AudioClips can not be empty!");
        return AudioHandler();
    }
    if (!clip.front()) {
        ZUVDebugExtensions::Error(ZUVDebug::Audio, "You're trying to play a NULL AudioClip! Check it.");
        return AudioHandler();
    }
    return AudioHandler(AudioHandler::ClipList(clip.begin(), clip.end()));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound) {
    // An empty list goes to Play for its error message, and RandomIndex is not asked to choose
    // from 0 entries.
    if (sound.empty()) return Play(sound);
    return Play(std::vector<std::string>{sound[RandomChoice::RandomIndex(sound.size())]});
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::shared_ptr<engine::SoundClip>>& clip) {
    if (clip.empty()) return Play(clip);
    return Play(std::vector<std::shared_ptr<engine::SoundClip>>{clip[RandomChoice::RandomIndex(clip.size())]});
}

PlayingSoundRef AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    // Start comes last because it ends the chain: it returns the playing sound, while the calls
    // before it set up the handler.
    return Play(std::vector<std::string>{name}).Group(2).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSoundRef AudioControllerBase::PlayMusic(const std::shared_ptr<engine::SoundClip>& clip, float volume, bool loop) {
    return Play(std::vector<std::shared_ptr<engine::SoundClip>>{clip})
        .Group(2)
        .Volume(volume)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

PlayingSoundRef AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    // Same chain as for music, but in group 1, so voice and music volumes can be set apart.
    return Play(std::vector<std::string>{snd_name})
        .Group(1)
        .Volume(volume_override)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // State must exist before the listener is changed. Built later, its constructor would put the
    // stored volume back over this one.
    state();
    engine::AudioListener::set_volume(volume);
    // An unsaved change reaches the listener alone; the stored volume and the ads' mute keep their
    // values.
    if (!save_prefs) return;
    engine::Prefs::SetFloat(main_volume_settings_pref, volume);
    NextFrameCall::SavePrefs();
    AdsInterop::set_muteSounds(volume < 0.01f);
}

float AudioControllerBase::GetVolume() {
    // Makes sure the stored volume has been applied before it is read.
    state();
    return engine::AudioListener::volume();
}

void AudioControllerBase::Pause(bool param) {
    // As with SetVolume: building State later would clear the pause again.
    state();
    engine::AudioListener::set_pause(param);
}

bool AudioControllerBase::IsPaused() {
    state();
    return engine::AudioListener::pause();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    // Covers the groups that are not music-like; SetMusicVolume takes the rest, so together they
    // reach each group once.
    for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (const auto& group : GetGroups()) group->Mute(mute, save_prefs);
}

bool AudioControllerBase::IsEnabledSounds() {
    // Exactly 0 counts as off here, so 0.005 still leaves sounds enabled although it mutes the
    // ads. With no groups the answer is false.
    if (GetVolume() == 0) return false;
    for (const auto& group : GetGroups())
        if (!group->IsMuted()) return true;
    return false;
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int count = 0;
    // Adds up what each group reports, as the same sound may be playing in several.
    for (const auto& group : GetGroups()) count += group->StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    if (leave_music) return ReleaseLeaveMusic();
    // The 0 is the fade duration, so sounds are cut off at once.
    for (const auto& group : GetGroups()) group->StopSounds(0);
}

void AudioControllerBase::ReleaseLeaveMusic() {
    for (AudioStreamContainer* group : GetGroups(false)) group->StopSounds(0);
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    for (const auto& group : GetGroups())
        if (group->IsSoundPlaying(snd_name, searchInWholeSequence)) return true;
    return false;
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    const auto& groups = GetGroups();
    // The signed index is checked before the cast, since a negative one would turn into a huge
    // size_t. Callers must expect null: the settings may define fewer groups than the fixed
    // indices assume.
    if (index >= 0 && index < static_cast<int>(groups.size())) return groups[static_cast<std::size_t>(index)].get();
    ZUVDebugExtensions::Error(ZUVDebug::Audio, "There is no audio group " + std::to_string(index) + " (the settings have " +
                                                   std::to_string(groups.size()) + ")");
    return nullptr;
}

const std::vector<std::unique_ptr<AudioStreamContainer>>& AudioControllerBase::GetGroups() { return state().groups; }

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    // A new list on each call; the groups themselves stay owned by State.
    std::vector<AudioStreamContainer*> found;
    for (const auto& group : GetGroups())
        if (group->IsMusicLike() == music_like) found.push_back(group.get());
    return found;
}

std::shared_ptr<engine::SoundClip> AudioControllerBase::GetSound(const std::string& snd_name) {
    // Play and PlayOne test the result, since a name may have no clip.
    return LocalizationManager::GetSound(snd_name);
}

bool AudioControllerBase::IsValidPlay() {
    State& s = state();
    // Restores the permission when no level is loading, so it does not stay withdrawn if progress
    // past halfway was not reported.
    if (!s.valid_play && !SceneLoaderBase::IsLoadingLevel()) s.valid_play = true;
    return s.valid_play;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    // Building State subscribes the handler, so that has to happen before the removal below;
    // otherwise a later first use would subscribe it again.
    state();
    // Removing first keeps repeated calls with true from stacking subscriptions. The progress
    // handler is not affected.
    SceneLoaderBase::remove_OnScreenObscured(&AudioControllerBase::OnSceneTransitionStart);
    if (enabled) SceneLoaderBase::add_OnScreenObscured(&AudioControllerBase::OnSceneTransitionStart);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(engine::Transform* parent) {
    AudioStreamContainer* music = GetGroup(2);
    if (!music) return;
    CanvasConstructor::AddToggle(parent, "Enable Music", !music->IsMuted(),
                                 [](CanvasConstructor::ChangeToggle&, bool enabled) {
                                     // The group is looked up again at each toggle instead of
                                     // capturing the pointer. The toggle shows "enabled", hence
                                     // the negation, and the change is not saved.
                                     if (AudioStreamContainer* group = GetGroup(2)) group->Mute(!enabled, false);
                                 });
}

void AudioControllerBase::SetHandleTimeScale(bool handle) {
    for (const auto& group : GetGroups()) group->set_HandleTimeScale(handle);
}

void AudioControllerBase::OnSceneTransitionStart() {
    // Music-like groups play on across the scene change.
    ReleaseLeaveMusic();
    state().valid_play = false;
}

// Exactly 0.5 still withholds permission; anything above grants it.
void AudioControllerBase::OnSceneLoadProgressChange(float percent) { state().valid_play = percent > 0.5f; }

}  // namespace ZUV::Audio
