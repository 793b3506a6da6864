#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.hpp"

namespace engine {
class SoundClip;
}

namespace ZUV::Audio {

class AudioStream;

/// Plays a request's clips in order with the pauses between them, `repeats` passes
/// (negative: without end), then completes the stream.
class AudioSequenceStream : public engine::IEnumerator {
public:
    AudioSequenceStream(std::weak_ptr<AudioStream> stream, std::vector<std::shared_ptr<engine::SoundClip>> clips,
                        std::optional<std::vector<float>> intervals, float length, int repeats)
        : stream(std::move(stream)), clips(std::move(clips)), intervals(std::move(intervals)), length(length),
          repeats(repeats) {}
    bool MoveNext() override;
    engine::Yield Current() const override { return current; }
    void Reset() override {
        index = 0;
        delayNow = true;
    }

    std::weak_ptr<AudioStream> stream;
    std::vector<std::shared_ptr<engine::SoundClip>> clips;
    std::optional<std::vector<float>> intervals;
    float length = 0;
    int repeats = 0;
    int index = 0;
    bool delayNow = true;
    engine::Yield current;
    engine::RoutineHandle handle;
};

}  // namespace ZUV::Audio
