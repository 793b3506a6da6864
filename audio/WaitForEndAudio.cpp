/*
 * Steps a wait on a weakly held stream, refreshing its source's pitch before testing whether any
 * sound remains.
 */
#include "audio/WaitForEndAudio.hpp"

#include "audio/AudioStream.hpp"
#include "engine/SoundSource.hpp"

namespace ZUV::Audio {

bool WaitForEndAudio::MoveNext() {
    // An expired stream locks to null, which ends the wait.
    const auto watched = stream.lock();
    engine::SoundSource* source = watched ? watched->src() : nullptr;
    if (!source) return false;
    source->set_pitch(watched->ScaledPitch(watched->pitch_self));
    return source->isPlaying() || source->timeSamples() != 0;
}

}  // namespace ZUV::Audio
