/*
 * Keeps the main camera at a fixed offset from the replayed car until the first key or drag, then
 * leaves it to the user. OnEnable saves the view, expresses it relative to the car and switches
 * the follow behaviour off; LateUpdate rebuilds the view from that offset. StartFlying ends this
 * for as long as the component stays enabled, and OnDisable puts the saved view back.
 */
#include "gameplay/race/RaceReplayCamera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Camera.hpp"
#include "engine/DrivingKeys.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "gameplay/race/RaceRecorder.hpp"
#include "gameplay/race/RaceReplay.hpp"
#include "platform/vehicle/CarController.hpp"
#include "platform/vehicle/VehicleCamera.hpp"

namespace Race {

engine::Transform* RaceReplayCamera::CameraTransform() const {
    engine::Camera* camera = engine::Camera::main();
    return camera ? &camera->transform() : nullptr;
}

std::optional<std::pair<glm::vec3, glm::quat>> RaceReplayCamera::CarFrame() const {
    const platform::vehicle::CarController* car = replay && replay->recorder ? replay->recorder->PlayerCar() : nullptr;
    if (!car) return std::nullopt;
    const glm::vec3 forward = car->transform().forward();
    // Only the heading is kept, so the car's pitch and roll do not tilt the camera. A forward of
    // (1, 0, 0) gives 90° about the y axis.
    return std::pair{car->transform().position(), glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0, 1, 0))};
}

void RaceReplayCamera::OnEnable() {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    savedPosition_ = camera->position();
    savedRotation_ = camera->rotation();
    flying_ = false;
    if (const auto car = CarFrame()) {
        // The inverse heading turns the world offset into the car's frame: for a car at the origin
        // heading 90°, a camera at (-6, 2, 0) is stored as (0, 2, -6), behind it. LateUpdate
        // applies the heading again.
        offset_ = glm::inverse(car->second) * (savedPosition_ - car->first);
        turn_ = glm::inverse(car->second) * savedRotation_;
    }
    // Remembered only if it was on, so that OnDisable does not switch on a behaviour that was off
    // before.
    if (auto* follow = camera->gameObject().GetComponent<platform::vehicle::VehicleCamera>();
        follow && follow->enabled()) {
        follow->set_enabled(false);
        follow_ = follow;
    }
}

void RaceReplayCamera::OnDisable() {
    if (engine::Transform* camera = CameraTransform()) {
        camera->set_position(savedPosition_);
        camera->set_rotation(savedRotation_);
    }
    if (follow_) follow_->set_enabled(true);
    follow_ = nullptr;
}

void RaceReplayCamera::StartFlying(const engine::Transform& camera) {
    if (flying_) return;
    flying_ = true;
    const glm::vec3 forward = camera.forward();
    // The angles come from the current view, so that the first drag continues from it without a
    // jump: a forward.y of -0.5 gives a pitch of 30°. The clamp keeps rounding from pushing asin
    // outside its domain.
    pitch_ = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    yaw_ = glm::degrees(std::atan2(forward.x, forward.z));
}

// Real time: the game's clock stands still while the replay shows.
void RaceReplayCamera::Update() {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    const engine::DrivingKeys keys = engine::DrivingKeys::Read();
    float rise = 0;
    if (engine::Input::GetKey(engine::KeyCode::E)) rise += 1;
    if (engine::Input::GetKey(engine::KeyCode::Q)) rise -= 1;
    // Without input the camera must not start flying, or it would stop following the car. E and Q
    // together cancel out and count as no input.
    if (keys.throttle == 0 && keys.steering == 0 && rise == 0) return;
    StartFlying(*camera);
    const glm::vec3 move = camera->forward() * keys.throttle + camera->right() * keys.steering + glm::vec3(0, rise, 0);
    camera->set_position(camera->position() + move * moveSpeed * engine::Time::unscaledDeltaTime());
}

void RaceReplayCamera::LateUpdate() {
    engine::Transform* camera = CameraTransform();
    const auto car = CarFrame();
    if (flying_ || !camera || !car) return;
    camera->set_position(car->first + car->second * offset_);
    camera->set_rotation(car->second * turn_);
}

void RaceReplayCamera::OnPointerDown(const engine::PointerEventData& event) { lastPointer_ = event.position; }

// Screen y grows upwards: dragging up looks up (a positive pitch looks down).
void RaceReplayCamera::OnDrag(const engine::PointerEventData& event) {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    StartFlying(*camera);
    const glm::vec2 delta = event.position - lastPointer_;
    lastPointer_ = event.position;
    // At 0.2° a pixel, 50 pixels to the right turn the view by 10°. The pitch limit stops short of
    // straight up and down, where the heading would be lost.
    yaw_ += delta.x * turnPerPixel;
    pitch_ = std::clamp(pitch_ - delta.y * turnPerPixel, -80.0f, 80.0f);
    // Pitch is applied first and yaw then turns about the world's vertical, which keeps the
    // horizon level.
    camera->set_rotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0)));
}

}  // namespace Race
