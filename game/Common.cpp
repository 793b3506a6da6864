/*
 * Answers questions about a group by looking its container up through AudioController; a group
 * without one answers false, or 0 for the volume.
 */
#include "game/Common.hpp"

#include "game/AudioController.hpp"

namespace ZUV {

bool Common::IsMusicLikeGroup(StreamGroup group) {
    const AudioStreamContainer* g = AudioController::GetGroup(group);
    return g && g->IsMusicLike();
}

bool Common::IsGroupSettingsMuted(StreamGroup group) {
    // A group with no container counts as not music-like, so the FX mute decides for it.
    const AudioStreamContainer* g = AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX);
    return g && g->IsMuted();
}

bool Common::IsSoloGroup(StreamGroup group) {
    const AudioStreamContainer* g = AudioController::GetGroup(group);
    return g && g->Solo();
}

float Common::GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }

}  // namespace ZUV
