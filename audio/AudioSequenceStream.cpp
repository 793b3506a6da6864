/*
 * Steps through the clips as a coroutine: each MoveNext starts a pause, starts a clip, opens the
 * next pass or completes the stream.
 */
#include "audio/AudioSequenceStream.hpp"

#include "audio/AudioStream.hpp"
#include "audio/WaitForEndAudio.hpp"
#include "engine/SoundSource.hpp"

namespace ZUV::Audio {

bool AudioSequenceStream::MoveNext() {
    current = {};
    const auto driven = stream.lock();
    engine::SoundSource* source = driven ? driven->src() : nullptr;
    if (!source) return false;
    // The pause comes before the clip of the same index. With two clips, a third interval is
    // waited for after the last one.
    if (delayNow && intervals && index < static_cast<int>(intervals->size())) {
        const float pause = (*intervals)[static_cast<std::size_t>(index)];
        if (source->ignoreListenerPause()) current = engine::WaitForSecondsRealtime{pause};
        else current = engine::WaitForSeconds{pause};
        delayNow = false;
        return true;
    }
    if (index < static_cast<int>(clips.size())) {
        if (const auto& clip = clips[static_cast<std::size_t>(index)]) {
            source->set_clip(clip);
            source->Play();
            current = std::shared_ptr<engine::IEnumerator>(std::make_shared<WaitForEndAudio>(stream));
        }
        delayNow = true;
        ++index;
        return true;
    }
    // Read as unsigned, a negative count never runs out.
    if (static_cast<unsigned>(repeats) < 2) {
        // CompleteStream stops the routine in this handle, which is the one running now, so it is
        // emptied first.
        handle = {};
        driven->CompleteStream();
        return false;
    }
    --repeats;
    index = 0;
    delayNow = true;
    return true;
}

}  // namespace ZUV::Audio
