/*
 * Per-group entry points over the base audio controller. The volume, mute, stop and query calls
 * look the group up through GetGroup and act on the container it returns; on null they do nothing,
 * and those with a result answer 0 or false. The PlaySound overloads take another path: they build
 * a handler with Play or PlayOne, chain the group, volume and loop settings onto it, and Start it
 * last.
 */
#include "game/AudioController.hpp"

namespace ZUV {

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
    if (AudioStreamContainer* g = GetGroup(group)) g->set_Volume(volume);
}

void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music) SetMusicVolume(volume, false);
    else SetSoundsVolume(volume, false);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    if (AudioStreamContainer* g = GetGroup(group)) g->Mute(param, save_settings);
}

// Inverted, because MuteStreams takes a mute flag: EnableMusic(true) passes false.
void AudioController::EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }

int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
    AudioStreamContainer* g = GetGroup(group);
    return g ? g->StopSound(snd_name, 0) : 0;
}

void AudioController::Release(StreamGroup group) {
    if (AudioStreamContainer* g = GetGroup(group)) g->StopSounds(0);
}

float AudioController::GetGroupVolume(StreamGroup group) {
    const AudioStreamContainer* g = GetGroup(group);
    return g ? g->Volume() : 0.0f;
}

bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
    AudioStreamContainer* g = GetGroup(group);
    return g && g->IsSoundPlaying(snd_name, false);
}

PlayingSoundRef AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                           bool loop) {
    return PlayOne(snd_name)
        .Group(static_cast<int>(group))
        .Volume(volume_override)
        .Loop(loop)
        .Start();
}

PlayingSoundRef AudioController::PlaySound(const std::shared_ptr<engine::SoundClip>& clip, StreamGroup group,
                                           float volume_override, bool loop) {
    // A single clip goes through the list form of Play as a list of one.
    return Play(std::vector<std::shared_ptr<engine::SoundClip>>{clip})
        .Group(static_cast<int>(group))
        .Volume(volume_override)
        .Loop(loop)
        .Start();
}

PlayingSoundRef AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group, float interval,
                                           float volume_override, bool loop) {
    AudioHandler handler = Play(snd_name);
    handler.Group(static_cast<int>(group)).Volume(volume_override).Loop(loop);
    // One interval per name: three names at 0.5 give {0.5, 0.5, 0.5}. At 0 or below the handler
    // gets no intervals.
    if (interval > 0) handler.AddIntervals(std::vector<float>(snd_name.size(), interval));
    return handler.Start();
}

float AudioController::PlaySound(const std::shared_ptr<engine::SoundClip>& clip, engine::SoundSource* custom_src,
                                 StreamGroup group, float volume_override, bool loop, float pitch,
                                 const engine::Action& on_complete) {
    AudioHandler handler = Play(std::vector<std::shared_ptr<engine::SoundClip>>{clip});
    handler.Group(static_cast<int>(group)).Volume(volume_override).Loop(loop).Pitch(pitch);
    // The default argument is an empty action, which is not handed on.
    if (on_complete) handler.OnComplete(on_complete);
    // The reference is dropped here, so the caller gets seconds and no handle for changing the
    // sound later.
    return handler.Start(custom_src)->TimeLeft();
}

}  // namespace ZUV
