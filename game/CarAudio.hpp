#pragma once

#include "audio/PlayingSound.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class SoundSource;
}

namespace Game {

/// A car's sounds, heard where the car is: the engine note, whose pitch follows the wheels'
/// speed and whose loudness follows the throttle, the tyres squealing while they slide, and a
/// thump, louder the harder, when it hits something.
/// The player's car also quiets the menu music while it drives.
class CarAudio : public engine::Component {
public:
    /// Sideways speed (m/s) of a grounded car above which its tyres squeal.
    float squealSlip = 4.0f;
    /// Closing speed (m/s) of a collision above which it thumps.
    float thumpSpeed = 3.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// The engine note's pitch at `kmh` of a car that tops out at `maxKmh`.
    static float EnginePitch(float kmh, float maxKmh);

private:
    engine::SoundSource* AddSource();

    engine::Ref<engine::SoundSource> engineSource_, tyreSource_, thumpSource_;
    ZUV::Audio::PlayingSoundRef engineNote_, squeal_;
    bool player_ = false;
};

}  // namespace Game
