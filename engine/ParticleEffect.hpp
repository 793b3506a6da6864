#pragma once

#include "engine/Component.hpp"

namespace engine {

/// A short visual effect (sparks, a burst of coins) that plays for `duration` seconds of game
/// time once started and then, when `destroyWhenDone`, removes its object.
class ParticleEffect final : public Component {
public:
    float duration = 1;
    bool destroyWhenDone = true;

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    void Update() override;

private:
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace engine
