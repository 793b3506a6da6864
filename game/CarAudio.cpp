/*
 * Drives a car's three sound sources from the car's state. OnEnable makes the sources, Update
 * reads the CarController on the same object to start and retune the engine loop and to start or
 * stop the squeal, and OnCollisionEnter plays a one-shot thump. The remembered player_ flag ties
 * the car to GameMusic, and OnDisable stops both loops and takes that flag back.
 */
#include "game/CarAudio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Collision.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Transform.hpp"
#include "game/AudioController.hpp"
#include "game/GameMusic.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/PlayerInput.hpp"
#include "platform/vehicle/VehicleManager.hpp"

namespace Game {

using platform::vehicle::CarController;
using platform::vehicle::VehicleManager;

namespace {
constexpr const char* kEngineSound = "Car Engine";
constexpr const char* kSquealSound = "Tyre Squeal";
constexpr const char* kThumpSound = "Collision";
}  // namespace

float CarAudio::EnginePitch(float kmh, float maxKmh) {
    const float share = maxKmh > 0 ? std::clamp(std::fabs(kmh) / maxKmh, 0.0f, 1.0f) : 0.0f;
    return 0.6f + 1.6f * share;
}

engine::SoundSource* CarAudio::AddSource() {
    auto* source = gameObject().AddComponent<engine::SoundSource>();
    source->set_spatialBlend(1);
    return source;
}

// Sources made by an earlier enabling are reused, so switching the car off and on does not pile up
// components.
void CarAudio::OnEnable() {
    if (!engineSource_) engineSource_ = AddSource();
    if (!tyreSource_) tyreSource_ = AddSource();
    if (!thumpSource_) thumpSource_ = AddSource();
}

void CarAudio::OnDisable() {
    if (engineNote_) engineNote_->Stop();
    if (squeal_) squeal_->Stop();
    // Cleared so that Update starts a fresh engine note after the next enabling.
    engineNote_ = squeal_ = nullptr;
    // Guarded by player_, or disabling some other car would bring the music back to full while the
    // player still drives.
    if (player_) ZUV::GameMusic::SetDriving(false);
    player_ = false;
}

void CarAudio::Update() {
    const CarController* car = GetComponent<CarController>();
    if (!car) return;
    const bool player = VehicleManager::playerVehicle() == car;
    // Called on a change alone, so cars whose flag stays false do not overwrite what the player's
    // car set.
    if (player != player_) ZUV::GameMusic::SetDriving(player);
    player_ = player;
    const float throttle = player ? platform::vehicle::PlayerInput::Read().throttle : car->input().throttle;
    // Started here rather than on enabling: a car placed while its scene loads is heard once
    // sounds may start.
    if ((!engineNote_ || !engineNote_->HasStream()) && ZUV::GameMusic::HasSound(kEngineSound) &&
        ZUV::Audio::AudioControllerBase::IsValidPlay())
        engineNote_ = ZUV::AudioController::Play(std::vector<std::string>{kEngineSound}).Loop(true).Start(engineSource_.get());
    // Pitch follows speed and volume follows throttle: 0.3 with no throttle, 0.55 at half, 0.8 at
    // full, in either direction.
    if (engineNote_ && engineNote_->HasStream())
        engineNote_->Pitch(EnginePitch(car->speed(), car->maxSpeed)).Volume(0.3f + 0.5f * std::fabs(throttle));
    const engine::Rigidbody* body = car->body();
    const bool grounded = car->wheelGrounded(0) || car->wheelGrounded(2);
    // Speed along the car's right axis, sign dropped, so a slide to either side counts. Without a
    // body it is 0 and the tyres stay quiet.
    const float slip = body ? std::fabs(glm::dot(body->velocity, transform().right())) : 0.0f;
    const bool sliding = grounded && slip > squealSlip;
    const bool squealing = squeal_ && squeal_->IsPlaying();
    if (sliding && !squealing && ZUV::GameMusic::HasSound(kSquealSound))
        squeal_ = ZUV::AudioController::Play(std::vector<std::string>{kSquealSound}).Loop(true).Volume(0.6f).Start(
            tyreSource_.get());
    else if (!sliding && squealing)
        squeal_->Stop(0.15f);
}

void CarAudio::OnCollisionEnter(const engine::Collision& collision) {
    const float closing = glm::length(collision.relativeVelocity);
    if (closing < thumpSpeed || !thumpSource_ || !ZUV::GameMusic::HasSound(kThumpSound)) return;
    // With thumpSpeed at 3, a hit at 6 m/s plays at 0.5 and one at 12 m/s or more at 1. A hit at 3
    // m/s would come to 0.25 and is raised to 0.3.
    ZUV::AudioController::Play(std::vector<std::string>{kThumpSound})
        .Volume(std::clamp(closing / (4 * thumpSpeed), 0.3f, 1.0f))
        .Start(thumpSource_.get());
}

}  // namespace Game
