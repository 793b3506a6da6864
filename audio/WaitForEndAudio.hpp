#pragma once

#include <memory>

#include "engine/Routine.hpp"

namespace ZUV::Audio {

class AudioStream;

/// Waits while the stream's source plays or holds a play position (a paused source keeps
/// the wait); keeps a time-scaled group's pitch in step each frame. Ends if the source goes.
class WaitForEndAudio : public engine::IEnumerator {
public:
    explicit WaitForEndAudio(std::weak_ptr<AudioStream> stream) : stream(std::move(stream)) {}
    bool MoveNext() override;
    engine::Yield Current() const override { return {}; }
    void Reset() override {}

    std::weak_ptr<AudioStream> stream;
};

}  // namespace ZUV::Audio
