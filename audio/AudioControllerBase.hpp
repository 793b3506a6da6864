#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioHandler.hpp"
#include "audio/AudioStreamContainer.hpp"
#include "engine/EngineFwd.hpp"

namespace ZUV::Audio {

/// The audio library's entry point: the groups (from the settings' audio groups), requests by
/// sound name or clip, group-wide operations, and the refusal of new sounds while a scene
/// change is between the covered screen and half of its load. Class-level; main thread.
class AudioControllerBase {
public:
    /// The prefix of a pause entry ("||0.5") in a list of sound names.
    static constexpr const char* PAUSE = "||";
    static constexpr const char* main_volume_settings_pref = "ZUVMainVolume";

    /// 0 → "FX", 1 → "VOICE", 2 → "MUSIC", else "Id " and the index.
    static std::string GetDefaultNameGroup(int index);

    /// A request for names with "||seconds" pauses between them; never started.
    static AudioHandler Play(const std::vector<std::string>& sound);
    static AudioHandler Play(const std::vector<std::shared_ptr<engine::SoundClip>>& clip);
    static AudioHandler PlayRandom(const std::vector<std::string>& sound);
    static AudioHandler PlayRandom(const std::vector<std::shared_ptr<engine::SoundClip>>& clip);
    static PlayingSoundRef PlayMusic(const std::string& name, float volume = 1, bool loop = true);
    static PlayingSoundRef PlayMusic(const std::shared_ptr<engine::SoundClip>& clip, float volume = 1, bool loop = true);
    static PlayingSoundRef PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

    /// The master volume; stored with `save_prefs` (and a save asked for the next frame).
    static void SetVolume(float volume, bool save_prefs = false);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0.0f : 1.0f, save_prefs); }
    static bool IsMuted() { return GetVolume() == 0; }
    /// The listener's global pause.
    static void Pause(bool param);
    static bool IsPaused();
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    static void EnableSounds(bool enable, bool save_prefs = false) { MuteAllStreams(!enable, save_prefs); }
    static bool IsEnabledSounds();
    static int StopSound(const std::string& snd_name, float fade_duration = 0);
    static void Release(bool leave_music = false);
    static void ReleaseLeaveMusic();
    static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
    /// The group at `index`; an unknown index logs and answers none.
    static AudioStreamContainer* GetGroup(int index);
    static const std::vector<std::unique_ptr<AudioStreamContainer>>& GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
    static std::shared_ptr<engine::SoundClip> GetSound(const std::string& snd_name);
    /// New sounds may start (not during the first half of a scene change).
    static bool IsValidPlay();
    /// With `enabled` the non-music sounds stop when the screen is covered for a scene change.
    static void ReleaseOnChangeScene(bool enabled);
    static void AddMuteMusicToHiddenMenu(engine::Transform* parent);
    /// Sets the time-scale following of every group (the developer menu).
    static void SetHandleTimeScale(bool handle);

protected:
    /// The request for one sound name, without a list to build.
    static AudioHandler PlayOne(const std::string& sound);

private:
    struct State;
    static State& state();
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float percent);
};

}  // namespace ZUV::Audio
