/*
 * Counts game time from Play and stops once `duration` is reached; calling Play again mid-run
 * restarts the count from zero.
 */
#include "engine/ParticleEffect.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"

namespace engine {

void ParticleEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleEffect::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ < duration) return;
    playing_ = false;
    if (destroyWhenDone) SceneObject::Destroy(&gameObject());
}

}  // namespace engine
